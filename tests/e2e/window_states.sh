#!/usr/bin/env bash
# The real window under a window manager: a saved windowed size equal to the screen (and a saved
# full screen started with --windowed) opens with its frame on the screen, not pushed below it;
# a window maximised before full screen comes back maximised when full screen ends.
#   window_states.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-states-
session=$(dirname "$(readlink -f "$0")")/../support/x_session.sh
source "$session"
require_tools openbox wmctrl
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy

window_frame_known() { xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '; }
on_screen() { (expect_on_screen "$screen_w" "$screen_h") >/dev/null 2>&1; }
maximised() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ'; }
full_screen() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
not_full_screen() { ! full_screen; }
size_is_not() { [ "$(window_size)" != "$1" ]; }

# fills_screen <screen WxH> <settings.data> [argument]: each in an X server of its own size, run in
# a subshell so that its server and window manager stop when it ends.
fills_screen() (
  source "$session"
  screen_w=${1%x*} screen_h=${1#*x}
  echo "== $2 on a $1 screen ${3:-}"
  x_start "$1" --wm
  game_profile
  mkdir -p "$save_dir"
  printf "$2" > "$save_dir/settings.data"
  game_start "$exe" ${3:-}
  wait_until 10 "the window manager did not frame the window" window_frame_known
  # The window is made smaller by its frame once the frame is known, then centred.
  wait_report=expect_on_screen_report wait_until 20 "the window did not come to lie on the $1 screen" on_screen
  expect_on_screen "$screen_w" "$screen_h"
  shot "fills-$1"
  stop_game
  [ "$status" = 0 ] || fail "the game ended with status $status: $(cat "$game_err")"
)
expect_on_screen_report() { expect_on_screen "$screen_w" "$screen_h" >&2 || true; }

fills_screen 1920x1080 '1920x1080\n0' || exit 1
fills_screen 1280x800 '1280x800\n0' || exit 1
fills_screen 1920x1080 '1920x1080\n1' --windowed || exit 1

echo "== maximised, full screen, and back"
screen_w=1920 screen_h=1080
x_start 1920x1080 --wm
game_profile
game_start "$exe"
wait_until 10 "the window manager did not frame the window" window_frame_known
normal_size=$(window_size)
wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
wait_until 10 "the window manager did not maximise the window" maximised
wait_until 10 "the maximised window kept its size" size_is_not "$normal_size"
maximised_size=$(window_size)
echo "maximised: $maximised_size"
key F11
wait_until 10 "F11 did not make the window full screen" full_screen
wait_until 10 "full screen did not cover the screen" window_is 1920x1080
key F11
wait_until 10 "F11 did not end full screen" not_full_screen
wait_until 10 "the window did not come back maximised after full screen" maximised
wait_until 10 "the window did not come back at its maximised size $maximised_size" window_is "$maximised_size"
expect_on_screen "$screen_w" "$screen_h"
quit_with_key ctrl+q
[ "$status" = 0 ] || fail "Ctrl+Q ended the game with status $status: $(cat "$game_err")"
echo "PASS"
