#!/usr/bin/env bash
# Makes docs/screenshot-play.png, the README's picture, by playing the game headless: seven words
# solved, so the picture shows a just-solved word at score 7, level 2, with an earlier best of 12.
#   tools/screenshot/make_readme_screenshot.sh     (after tools/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset ci >/dev/null
cmake --build --preset ci -j 8 --target tu_readme_screenshot
(cd build/ci/game && ../tools/screenshot/tu_readme_screenshot "$OLDPWD/docs/screenshot-play.png" 7 800 600)
echo "wrote docs/screenshot-play.png"
