#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: once as the
# release build, once built with AddressSanitizer and UndefinedBehaviorSanitizer. Then builds the
# Debian package, checks it with lintian and installs it into a fresh root (as root). Last, the
# browser build in headless Chromium and the Windows build: cross-built, its tests under Wine
# (this also makes the Windows zip). TU_LINUX_ONLY=1 runs the Linux part only.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs=$(nproc)
run_preset() {
  echo "== $1"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1" -j "$jobs"
}
run_preset ci
run_preset ci-sanitize

echo "== Debian package"
deb=$(packaging/build-deb.sh)
# Every tag counts, down to the pedantic ones; debian/tarnavel-umbrane.lintian-overrides says why
# the few that are overridden are.
lint_status=0
report=$(lintian --fail-on error,warning,info,pedantic --display-info --pedantic "$deb" 2>&1) || lint_status=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$lint_status" = 0 ] || { echo "lintian has remarks on $deb (status $lint_status)" >&2; exit 1; }
echo "lintian: no remarks on $(basename "$deb")"
status=0
tests/package/fresh_install.sh "$deb" || status=$?
if [ "$status" = 77 ]; then
  echo "the fresh-root install test was skipped (it needs root)"
elif [ "$status" != 0 ]; then
  exit "$status"
fi

# The Windows tests under Wine; a test that ended with no output at all gets one more run, counted
# in the log (tests/windows/run_suite.sh says why).
run_windows() {
  echo "== windows"
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j "$jobs"
  tests/windows/run_suite.sh -j "$jobs"
}

if [ "${TU_LINUX_ONLY:-0}" != 1 ]; then
  run_preset web
  run_windows
  ls build/windows/tarnavel-umbrane-*-win64.zip
fi
