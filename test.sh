#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: once as the
# release build, once built with AddressSanitizer and UndefinedBehaviorSanitizer, and once as the
# Windows build (cross-built, its tests under Wine; this also makes the Windows zip).
# TU_LINUX_ONLY=1 runs the Linux part only.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=$(nproc)
for preset in ci ci-sanitize; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
if [ "${TU_LINUX_ONLY:-0}" != 1 ]; then
  echo "== windows"
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  ctest --preset windows -j "$jobs"
  ls build/windows/tarnavel-umbrane-*-win64.zip
fi
