#!/usr/bin/env bash
# Starts the real game from its run folder in a virtual X server, plays a little with real mouse
# clicks, applies the settings, stops it with SIGINT and checks that a second run finds them; the
# second run is stopped with SIGHUP (a closed terminal), which must end it as cleanly, status 0.
#   play_through.sh <path of tarnavel-umbrane> <screenshot folder>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
exe=$(readlink -f "$1")
shots=$2
mkdir -p "$shots"
run_dir=$(dirname "$exe")
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export USERPROFILE=$profile HOME=$profile SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
saved="$profile/.local/share/tarnavel-umbrane/settings.data"

export game_window_helper="$(dirname "$(readlink -f "$0")")/support/game_window.sh"
cat > "$profile/session.sh" <<'SESSION'
set -euo pipefail
set -m  # a background job keeps SIGINT's default disposition, so SDL can turn it into a quit
phase=$1 exe=$2 shots=$3
cd "$(dirname "$exe")"
"$exe" & pid=$!
source "$game_window_helper"
wid=$(wait_for_game_window) || { echo "FAIL: no game window"; kill "$pid"; exit 1; }
sleep 0.5
click() { xdotool mousemove --window "$wid" "$1" "$2" click "${3:-1}"; sleep 0.3; }
shot() { import -window "$wid" "$shots/e2e-$1.png"; }
if [ "$phase" = first ]; then
  shot main-menu
  click 400 268           # "play"
  shot play
  click 355 300           # the first switcher
  shot play-switched-once
  click 355 300 3         # any button counts: the right one too
  shot play-switched
  click 705 558           # "menu"
  click 400 340           # "settings"
  click 400 294           # open the resolution list
  shot settings-open
  click 400 326           # its first entry
  click 485 409           # "apply"
  sleep 0.5
  shot settings-applied
else
  xdotool getwindowgeometry "$wid" > "$shots/e2e-second-run-geometry.txt"
  shot second-run
fi
if [ "$phase" = first ]; then kill -INT "$pid"; else kill -HUP "$pid"; fi
status=0
wait "$pid" || status=$?
echo "game exit status: $status"
exit "$status"
SESSION

xvfb() { timeout 60 xvfb-run -n "$(free_display)" -s "-screen 0 1920x1080x24" bash "$profile/session.sh" "$@"; }

xvfb first "$exe" "$shots"

# How many pixels of a region differ between two screenshots (ImageMagick prints the count).
differing() {
  local count
  count=$(compare -metric AE "$shots/e2e-$1.png[$3]" "$shots/e2e-$2.png[$3]" null: 2>&1) || true
  [[ "$count" =~ ^[0-9]+$ ]] || { echo "FAIL: cannot compare $1 and $2: $count" >&2; exit 1; }
  echo "$count"
}
# The first switcher's cell (35 x 45 at 337, 273 in the 800 x 600 window) and the attempts number.
# Every click changes the attempts shown: a step costs one, and a click on a solved word (any listed
# word counts, so the first step may solve it) brings the next word with its full attempts.
switcher=$(differing play play-switched-once 37x47+336+272)
first=$(differing play play-switched-once 170x32+30+18)
second=$(differing play-switched-once play-switched 170x32+30+18)
echo "pixels changed: cell $switcher and attempts $first by the left click, attempts $second by the right"
[ "$switcher" -gt 0 ] || { echo "FAIL: the left click did not change the letter cell"; exit 1; }
[ "$first" -gt 0 ] || { echo "FAIL: the left click did not change the attempts shown"; exit 1; }
[ "$second" -gt 0 ] || { echo "FAIL: the right click did not change the attempts shown"; exit 1; }
[ -f "$saved" ] || { echo "FAIL: apply did not write $saved"; exit 1; }
content=$(cat "$saved")
echo "settings.data after apply: $(printf %q "$content")"
[[ "$content" =~ ^[0-9]+x[0-9]+$'\n'0$ ]] || { echo "FAIL: unexpected settings.data"; exit 1; }
expected=${content%%$'\n'*}

xvfb second "$exe" "$shots"
geometry=$(grep -o 'Geometry: [0-9]*x[0-9]*' "$shots/e2e-second-run-geometry.txt" | cut -d' ' -f2)
echo "second run window: $geometry, saved resolution: $expected"
[ "$geometry" = "$expected" ] || { echo "FAIL: the second run did not use the saved resolution"; exit 1; }
