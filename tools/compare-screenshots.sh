#!/usr/bin/env bash
# Shows that a change keeps the pictures: builds the screenshot suite of an earlier commit (default:
# main) in a temporary folder, takes its screenshots, then runs this tree's suite against them.
# Each screenshot must match within 2/255 per channel; the largest difference of each is printed.
#   tools/compare-screenshots.sh [COMMIT]
# The earlier commit must already take its words from a fixed sequence (the suite says so).
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:-main}
tools/setup.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git archive "$commit" | tar -x -C "$work"
ln -s "$PWD/.cache" "$work/.cache"
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
take() {  # source folder, build folder: builds the suite and takes the screenshots
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DTU_BUILD_TESTS=ON >/dev/null
  cmake --build "$2" -j 8 --target test_screenshots >/dev/null
  (cd "$2/game" && USERPROFILE="$work/profile" HOME="$work/profile" "$2/tests/test_screenshots" "${@:3}")
}
take "$work" "$work/build" >/dev/null
mkdir -p "$work/reference"
cp "$work/build/screenshots/"*x*.png "$work/reference/"
TU_SCREENSHOT_REFERENCE="$work/reference" take "$PWD" "$PWD/build/compare" | grep -E 'largest difference|PASSED|FAILED'
