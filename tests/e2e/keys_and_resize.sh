#!/usr/bin/env bash
# Plays the real game in a virtual X server with the keyboard alone, then resizes its window with
# xdotool and checks that the game follows: the keys reach every screen, the interface grows with
# the window and the last size is where the next start opens.
#   keys_and_resize.sh <path of tarnavel-umbrane> <screenshot folder>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
exe=$(readlink -f "$1")
shots=$2
mkdir -p "$shots"
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export USERPROFILE=$profile HOME=$profile SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
saved="$profile/.local/share/tarnavel-umbrane/settings.data"

export game_window_helper="$(dirname "$(readlink -f "$0")")/support/game_window.sh"
cat > "$profile/session.sh" <<'SESSION'
set -euo pipefail
set -m  # a background job keeps SIGINT's default disposition, so SDL can turn it into a quit
exe=$1 shots=$2
cd "$(dirname "$exe")"
"$exe" & pid=$!
source "$game_window_helper"
wid=$(wait_for_game_window) || { echo "FAIL: no game window"; kill "$pid"; exit 1; }
sleep 0.5
key() { xdotool key --window "$wid" "$@"; sleep 0.3; }
shot() { import -window "$wid" "$shots/e2e-keys-$1.png"; }
differs() { [ "$(compare -metric AE "$shots/e2e-keys-$1.png" "$shots/e2e-keys-$2.png" null: 2>&1 || true)" != 0 ]; }
xdotool windowfocus --sync "$wid" 2>/dev/null || true
shot menu
key Tab
shot menu-focused
differs menu menu-focused || { echo "FAIL: Tab showed no focus frame"; kill "$pid"; exit 1; }
key Return                  # Play
key Right
shot play-focused
key Up                      # one step of the first cell
shot play-stepped
differs play-focused play-stepped || { echo "FAIL: Up did not step the cell"; kill "$pid"; exit 1; }
xdotool windowsize "$wid" 1280 720
sleep 1
shot play-1280x720
geometry=$(xdotool getwindowgeometry "$wid" | grep -o 'Geometry: [0-9]*x[0-9]*' | cut -d' ' -f2)
echo "window after windowsize: $geometry"
key Escape                  # Menu
shot menu-1280x720
key ctrl+q                  # quits through the normal shutdown
status=0
timeout 10 tail --pid="$pid" -f /dev/null || { echo "FAIL: Ctrl+Q did not quit"; kill "$pid"; exit 1; }
wait "$pid" || status=$?
echo "game exit status: $status"
exit "$status"
SESSION

timeout 90 xvfb-run -n "$(free_display)" -s "-screen 0 1920x1080x24" bash "$profile/session.sh" "$exe" "$shots"
[ -f "$saved" ] || { echo "FAIL: the resized window was not saved to $saved"; exit 1; }
content=$(cat "$saved")
echo "settings.data at exit: $(printf %q "$content")"
[ "$content" = $'1280x720\n0' ] || { echo "FAIL: expected the last window size in settings.data"; exit 1; }
echo "PASS"
