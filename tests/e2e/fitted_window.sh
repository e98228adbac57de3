#!/usr/bin/env bash
# Saved sizes larger than the screen: the window fits the screen with its frame and the game is
# laid out for the size it got (its "exit" is where that size puts it); a size no window can have
# still starts; after "apply" to a larger size the window is centred and fits with its frame.
#   fitted_window.sh <path of tarnavel-umbrane> <screenshot folder>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
for tool in openbox wmctrl xwininfo xprop import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/setup.sh installs it)"; exit 77; }
done
exe=$(readlink -f "$1")
shots=$2
mkdir -p "$shots"
support=$(dirname "$(readlink -f "$0")")/support
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
screen_w=1280 screen_h=720

# session <name> <settings.data or "none"> <what to do: exit | apply>
session() {
  local name=$1 saved=$2 action=$3
  export USERPROFILE=$work/$name HOME=$work/$name
  unset XDG_DATA_HOME
  local folder="$HOME/.local/share/tarnavel-umbrane"
  mkdir -p "$folder"
  [ "$saved" = none ] || printf "$saved" > "$folder/settings.data"
  cat > "$work/$name.sh" <<SESSION
set -euo pipefail
exe="$exe" game_err="$work/$name.stderr"
source "$support/session.sh"
start_window_manager
start_game
if [ "$action" = apply ]; then
  click 400 340   # "settings"
  click 400 294   # open the resolution list: the current 800x600 first, then the screen's mode
  click 400 358   # its second entry
  click 485 409   # "apply"
  sleep 1
fi
expect_on_screen $screen_w $screen_h
import -window "\$wid" "$shots/e2e-fitted-$name.png"
read -r x y w h < <(client_geometry)
# "back" sits 85 left of the middle and 109 below it, at any size.
[ "$action" = apply ] && click \$((w / 2 - 85)) \$((h / 2 + 109))
click \$(exit_button "\$w" "\$h")
expect_exit
exit "\$status"
SESSION
  echo "== $name"
  timeout 60 xvfb-run -n "$(free_display)" -s "-screen 0 ${screen_w}x${screen_h}x24" bash "$work/$name.sh"
  if grep -q "too large" "$work/$name.stderr"; then
    echo "FAIL: $(cat "$work/$name.stderr")"
    exit 1
  fi
}

session windowed-1920x1080 '1920x1080\n0' exit
session fullscreen-1920x1080 '1920x1080\n1' exit
session windowed-99999x99999 '99999x99999\n0' exit
session apply-1280x720 none apply
saved=$(cat "$work/apply-1280x720/.local/share/tarnavel-umbrane/settings.data")
[ "$saved" = $'1280x720\n0' ] || { echo "FAIL: apply saved $(printf %q "$saved")"; exit 1; }
