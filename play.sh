#!/usr/bin/env bash
# Installs what is missing, builds the release run folder and starts the game from it. Playing
# needs only the Linux part of the set-up, not the Windows and browser toolchains.
set -euo pipefail
cd "$(dirname "$0")"
TU_LINUX_ONLY=1 tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
cd build/release/game
exec ./tarnavel-umbrane
