#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: once as the
# release build, once built with AddressSanitizer and UndefinedBehaviorSanitizer, and the browser
# build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=$(nproc)
for preset in ci ci-sanitize web; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
