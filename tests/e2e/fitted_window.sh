#!/usr/bin/env bash
# Saved sizes larger than the screen: the window fits the screen with its frame and the game is
# laid out for the size it got (its "exit" is where that size puts it); a size no window can have
# still starts; after "apply" to a larger size the window is centred and fits with its frame.
#   fitted_window.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
require_tools openbox wmctrl xprop
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
screen_w=1280 screen_h=720
x_start ${screen_w}x${screen_h} --wm

# Where the main menu's "exit" sits for a client of w x h: the buttons start at 40 % of the
# height, 56 pixels tall and 16 apart at 800 x 600, all grown by the interface scale.
exit_button() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600; if (s < 1) s = 1
    printf "%d %d\n", w / 2, h * 0.40 + (2 * (56 + 16) + 28) * s }'
}
size_is_not() { [ "$(window_size)" != "$1" ]; }
window_frame_known() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }

# session <name> <settings.data or "none"> <what to do: exit | apply>
session() {
  local name=$1 saved=$2 action=$3 w h
  echo "== $name"
  shot_prefix=e2e-fitted-$name-
  game_profile
  mkdir -p "$save_dir"
  [ "$saved" = none ] || printf "$saved" > "$save_dir/settings.data"
  game_err=$profile/stderr.txt
  game_start "$exe"
  wait_until 10 "the window manager did not frame the window" window_frame_known
  if [ "$action" = apply ]; then
    shot menu
    click_then settings "$top" "the settings screen after a click on Settings" $at_settings
    # The resolution list: the current 800x600 first, then the screen's mode.
    click_then list-open "$list" "the open resolution list" $at_list
    click_then list-closed "$list" "the list closing on its second entry" 400 358
    click $at_apply
    # The screen's own size, fitted to its usable area with the frame.
    wait_until 20 "apply did not make the window larger than 800x600" size_is_not 800x600
    # Centred once the window manager has moved it: the frame lies inside the screen.
    wait_until 20 "the applied window was not placed on the screen" placed_on_screen
  fi
  expect_on_screen $screen_w $screen_h
  read -r _ _ w h < <(client_geometry)
  shot laid-out
  # "back" sits 85 left of the middle and 109 below it, at any size.
  if [ "$action" = apply ]; then
    click $((w / 2 - 85)) $((h / 2 + 109))
    await_change laid-out all menu-again "the main menu after Back"
  fi
  click $(exit_button "$w" "$h")
  game_exits
  [ "$status" = 0 ] || fail "$name: Exit ended the game with status $status: $(cat "$game_err")"
  if grep -q "too large" "$game_err"; then fail "$name: $(cat "$game_err")"; fi
}
placed_on_screen() { (expect_on_screen $screen_w $screen_h) >/dev/null 2>&1; }

session windowed-1920x1080 '1920x1080\n0' exit
session fullscreen-1920x1080 '1920x1080\n1' exit
session windowed-99999x99999 '99999x99999\n0' exit
session apply-1280x720 none apply
saved=$(head -n 2 "$save_dir/settings.data")
[ "$saved" = $'1280x720\n0' ] || fail "apply saved $(printf %q "$saved")"
