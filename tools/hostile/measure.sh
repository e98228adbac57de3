#!/usr/bin/env bash
# Starts the real game on each case of a hostile set (tools/hostile/make_hostile_inputs.py) and
# prints how long it took to refuse it or to show its first frame, and its peak memory.
#
#   tools/hostile/measure.sh GAME_FOLDER HOSTILE_FOLDER [RUNS] [CORE]
#
# GAME_FOLDER is a run folder (build/ci/game); each case folder's files replace the game's own in
# a copy of it. Every run is pinned to one core (CORE, default 1) and headless: SDL's dummy video
# driver, which writes each presented frame as a BMP (the first one means the game is up, and it
# is then stopped with SIGTERM, since a background job ignores SIGINT), and no sound (closing SDL's
# dummy audio driver alone takes half a second). Each run has a profile folder of its own. Per
# case it prints the outcome and the minimum and median over RUNS (default 5) of the wall time from
# start to exit and of the peak resident memory (/usr/bin/time's "maximum resident set size").
# Cases holding a word list are run once more per round with a SIGTERM 0.3 s after the start; their
# time is then from the signal to the exit.
set -euo pipefail

game=$(cd "$1" && pwd)
set_folder=$(cd "$2" && pwd)
runs=${3:-5}
core=${4:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

# Prints "<seconds> <KB> <status> <first line of stderr>" for one run of the game on folder $1;
# $2 is "frame" (stop at the first frame) or "term" (SIGTERM after 0.3 s).
one_run() {
  local data=$1 mode=$2
  rm -f "$data"/SDL_window*.bmp
  rm -rf "$work/profile" && mkdir -p "$work/profile"
  HOME="$work/profile" XDG_DATA_HOME="$work/profile/.local/share" USERPROFILE="$work/profile" \
    TARNAVEL_UMBRANE_DATA="$data" SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none \
    SDL_VIDEO_DUMMY_SAVE_FRAMES=1 \
    taskset -c "$core" /usr/bin/time -f "%e %M" -o "$work/time" "$game/tarnavel-umbrane" \
    2>"$work/stderr" >/dev/null &
  local timer=$! child="" sent=""
  local started
  started=$(date +%s%N)
  while kill -0 "$timer" 2>/dev/null; do
    [ -n "$child" ] || child=$(pgrep -P "$timer" || true)
    if [ -n "$child" ] && [ -z "$sent" ]; then
      if [ "$mode" = frame ] && compgen -G "$data/SDL_window*.bmp" >/dev/null; then
        kill -TERM "$child" 2>/dev/null || true
        sent=1
      elif [ "$mode" = term ] && [ $(($(date +%s%N) - started)) -ge 300000000 ]; then
        kill -TERM "$child" 2>/dev/null || true
        sent=$(date +%s%N)
      fi
    fi
    sleep 0.005
  done
  local status=0
  wait "$timer" || status=$?
  local seconds kb
  read -r seconds kb < <(tail -n 1 "$work/time")
  if [ "$mode" = term ] && [ -n "$sent" ]; then
    # From the signal to the exit, instead of the whole run.
    seconds=$(awk -v a="$sent" -v b="$(date +%s%N)" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')
  fi
  echo "$seconds $kb $status $(grep -v '^Command exited\|^warning: no sound' "$work/stderr" | head -n 1 | cut -c1-150)"
}

# min and median of the numbers on stdin
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s", v[1], v[int((NR + 1) / 2)] }'; }

printf '%-32s %-20s %-20s %s\n' "case" "seconds min/median" "peak MB min/median" "outcome (status, first line of stderr)"
for case_dir in "$set_folder"/*/; do
  name=$(basename "$case_dir")
  data="$work/data-$name"
  mkdir -p "$data"
  for file in "$game"/*; do
    [ "$(basename "$file")" = tarnavel-umbrane ] || ln -sf "$file" "$data/"
  done
  for file in "$case_dir"*; do
    [ -e "$file" ] && ln -sf "$file" "$data/"
  done
  modes=(frame)
  [ -e "$case_dir/dictionary.txt" ] && modes+=(term)
  for mode in "${modes[@]}"; do
    : >"$work/results"
    for _ in $(seq "$runs"); do
      one_run "$data" "$mode" >>"$work/results"
    done
    secs=$(cut -d' ' -f1 "$work/results" | stats)
    mbs=$(cut -d' ' -f2 "$work/results" | awk '{ printf "%.0f\n", $1 / 1024 }' | stats)
    outcome=$(tail -n 1 "$work/results" | cut -d' ' -f3-)
    label=$name
    [ "$mode" = term ] && label="$name (SIGTERM at 0.3 s)"
    printf '%-32s %-20s %-20s %s\n' "$label" "$secs" "$mbs" "$outcome"
  done
  rm -rf "$data"
done
