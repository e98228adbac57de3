#!/usr/bin/env bash
# Installs what is missing, builds the release run folder and starts the game from it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
cd build/release/game
exec ./tarnavel-umbrane
