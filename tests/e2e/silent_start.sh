#!/usr/bin/env bash
# Without an audio device the game starts, plays and exits with 0, saying so once on stderr.
#   silent_start.sh <path of tarnavel-umbrane> <screenshot folder>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
exe=$(readlink -f "$1")
support=$(dirname "$(readlink -f "$0")")/support
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export USERPROFILE=$profile HOME=$profile SDL_AUDIODRIVER=nonexistent
unset XDG_DATA_HOME

cat > "$profile/session.sh" <<SESSION
set -euo pipefail
exe="$exe" game_err="$profile/stderr.txt"
source "$support/session.sh"
start_game
click 400 268   # "play"
click 355 300   # the first switcher: a sound, skipped
click 705 558   # "menu"
click 400 412   # "exit"
expect_exit
exit "\$status"
SESSION

timeout 60 xvfb-run -n "$(free_display)" -s "-screen 0 1280x720x24" bash "$profile/session.sh"
echo "stderr: $(cat "$profile/stderr.txt")"
warnings=$(grep -c '^warning: no sound' "$profile/stderr.txt" || true)
[ "$warnings" = 1 ] || { echo "FAIL: expected one warning about the sound, got $warnings"; exit 1; }
