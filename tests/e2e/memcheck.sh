#!/usr/bin/env bash
# Runs the real game under valgrind's memcheck with the headless drivers, stops it with SIGINT and
# fails on any definite leak or memory error.
#   memcheck.sh <path of tarnavel-umbrane> <screenshot folder (unused)>
set -euo pipefail
command -v valgrind >/dev/null || { echo "valgrind is not installed: skipped"; exit 77; }
exe=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$exe")"
set -m
USERPROFILE=$work HOME=$work XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
  valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=3 --num-callers=30 --log-file="$work/memcheck.log" "$exe" & pid=$!
# Long enough for start-up under valgrind and a good number of frames.
sleep 10
kill -INT "$pid"
status=0
wait "$pid" || status=$?
grep -E "definitely lost|ERROR SUMMARY" "$work/memcheck.log" || true
[ "$status" -eq 0 ] || { cat "$work/memcheck.log"; echo "FAIL: exit status $status"; exit 1; }
