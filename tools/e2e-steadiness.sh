#!/usr/bin/env bash
# Runs the tests that drive the real game (end-to-end and install) ROUNDS times over, four at once,
# and stops at the first failure; with --load, the unit tests run over and over beside them on every
# core, so the game meets a busy machine. Needs a built ci preset (./test.sh, or cmake --build
# --preset ci).
#   tools/e2e-steadiness.sh [ROUNDS (10)] [--load]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
load=
set -m  # the load runs in a process group of its own, so it is stopped whole
if [ "${2:-}" = --load ]; then
  ( while :; do ctest --preset ci -LE 'e2e|install' -j "$(nproc)" >/dev/null 2>&1 || true; done ) &
  load=$!
  trap 'kill -- -$load 2>/dev/null || kill $load 2>/dev/null || true' EXIT
fi
started=$SECONDS
status=0
ctest --preset ci -L 'e2e|install' -j 4 --repeat until-fail:"$rounds" --output-on-failure || status=$?
echo "e2e steadiness: $rounds rounds${load:+ beside a loaded machine}, status $status, $((SECONDS - started)) s"
exit "$status"
