#!/usr/bin/env bash
# Builds the benchmark in release mode into build/bench and runs it from the run folder.
# Extra arguments go to the benchmark (--quick for a rough run in a few seconds).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTU_BUILD_BENCH=ON -DTU_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j "$(nproc)" --target tu_bench
cd build/bench/game
exec ../bench/tu_bench "$@"
