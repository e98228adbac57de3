#!/usr/bin/env bash
# Runs the real game under valgrind's memcheck with the headless drivers, stops it with SIGINT once
# its first frame is presented and fails on any definite leak or memory error.
#   memcheck.sh <path of tarnavel-umbrane> <screenshot folder (unused)>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/wait.sh"
command -v valgrind >/dev/null || { echo "valgrind is not installed: skipped"; exit 77; }
exe=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The dummy driver writes each presented frame into the current folder, which the game makes its
# data folder: a copy of the run folder keeps the frames out of the real one.
cp -r "$(dirname "$exe")" "$work/run"
set -m
USERPROFILE=$work HOME=$work XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software \
  SDL_AUDIODRIVER=dummy SDL_VIDEO_DUMMY_SAVE_FRAMES=1 \
  valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --error-exitcode=3 --num-callers=30 --log-file="$work/memcheck.log" "$work/run/$(basename "$exe")" & pid=$!
drawn_or_ended() { compgen -G "$work/run/SDL_window*.bmp" >/dev/null || ! kill -0 "$pid" 2>/dev/null; }
wait_until 100 "no frame was presented under valgrind" drawn_or_ended
kill -INT "$pid" 2>/dev/null || true
status=0
wait "$pid" || status=$?
grep -E "definitely lost|ERROR SUMMARY" "$work/memcheck.log" || true
[ "$status" -eq 0 ] || { cat "$work/memcheck.log"; echo "FAIL: exit status $status"; exit 1; }
