#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test: once as the
# release build, once built with AddressSanitizer and UndefinedBehaviorSanitizer. Then builds the
# Debian package, checks it with lintian and installs it into a fresh root (as root).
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
