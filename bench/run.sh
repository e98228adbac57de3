#!/usr/bin/env bash
# Builds the benchmark in release mode into build/bench and runs it from the run folder; then,
# where emscripten and Chromium are installed, builds the page (the web preset) and measures it.
# Extra arguments go to the benchmark (--quick for a rough run in a few seconds, and fewer rounds
# in the browser). Sets up nothing when what the benchmark needs is there (the compiler, CMake, the
# libraries, Xvfb, the fonts), and otherwise only the Linux part; the page's figures are skipped,
# saying so, on a machine without the browser toolchain (tools/setup.sh without TU_LINUX_ONLY
# installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
# The machine is shared: at most 8 build jobs.
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
have_linux_build() {
  command -v g++ >/dev/null && command -v cmake >/dev/null && command -v Xvfb >/dev/null &&
    pkg-config --exists sdl2 SDL2_image SDL2_ttf SDL2_mixer pugixml speech-dispatcher zlib &&
    [ -f .cache/fonts/RobotoMono-Medium.ttf ] && [ -f .cache/fonts/RobotoCondensed-Regular.ttf ]
}
have_linux_build || TU_LINUX_ONLY=1 tools/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTU_BUILD_BENCH=ON -DTU_BUILD_TESTS=OFF >/dev/null
cmake --build build/bench -j "$jobs" --target tu_bench
(cd build/bench/game && ../bench/tu_bench "$@")

rounds=5
[ "${1:-}" = --quick ] && rounds=1
chromium=$(command -v chromium || command -v chromium-browser || true)
if ! command -v emcc >/dev/null || [ -z "$chromium" ] || [ ! -d tests/web/node_modules/puppeteer-core ]; then
  echo
  echo "browser: skipped (no emscripten, Chromium or the browser test's npm packages: tools/setup.sh installs them)"
  exit 0
fi
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs" --target tarnavel-umbrane >/dev/null
echo
NODE_PATH=/usr/share/nodejs node bench/browser_bench.mjs build/web/game "$chromium" "$rounds"
