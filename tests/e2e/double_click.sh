#!/usr/bin/env bash
# The second click of a double click on a button that changes the screen goes nowhere: a double
# click on the settings' "back" leaves the game on the main menu instead of pressing its "exit",
# which lies under "back" at 800 x 600.
#   double_click.sh <path of tarnavel-umbrane> <screenshot folder>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
for tool in openbox wmctrl xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/setup.sh installs it)"; exit 77; }
done
exe=$(readlink -f "$1")
shots=$2
mkdir -p "$shots"
support=$(dirname "$(readlink -f "$0")")/support
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export USERPROFILE=$profile HOME=$profile SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME

cat > "$profile/session.sh" <<SESSION
set -euo pipefail
exe="$exe" game_err="$profile/stderr.txt"
source "$support/session.sh"
start_window_manager
# The first start in a new system builds font and shader caches; a double click is timed by when
# the game takes its events, so warm up once and time the real one in a second run.
start_game
# The warm-up run must not hold the test: 10 s for a quit, then it is killed.
kill -INT "\$pid"
for _ in \$(seq 100); do kill -0 "\$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "\$pid" 2>/dev/null || true
wait "\$pid" || true
start_game
click 400 340          # "settings"
double_click 315 409   # "back", twice quickly
kill -0 "\$pid" 2>/dev/null || { echo "FAIL: the double click went on to exit"; exit 1; }
import -window "\$wid" "$shots/e2e-after-double-click.png"
click 400 412          # a single click on "exit" still works
expect_exit
exit "\$status"
SESSION

timeout 60 xvfb-run -n "$(free_display)" -s "-screen 0 1280x720x24" bash "$profile/session.sh"
