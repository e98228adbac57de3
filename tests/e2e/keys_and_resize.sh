#!/usr/bin/env bash
# Plays the real game in a virtual X server with the keyboard alone, then resizes its window with
# xdotool and checks that the game follows: the keys reach every screen, the interface grows with
# the window, Ctrl+Q quits with status 0 and the last size is where the next start opens.
#   keys_and_resize.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-keys-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
game_profile
x_start 1920x1080
game_start "$exe"

shot menu
key_then menu-focused all "a focus frame after Tab" Tab
key_then play "$attempts" "the play screen after Enter" Return
# Enter starts the play screen with the frame on the first cell; Right moves it on.
key_then play-focused "$first_cell" "the focus frame leaving the first cell after Right" Right
key_then play-stepped "$attempts" "a step of the focused cell after Up (one attempt)" Up

xdotool windowsize "$wid" 1280 720
wait_until 10 "the window did not take 1280x720" window_is 1280x720
# The picture is redrawn at the new size: the interface grows, so the top left changes.
await_change play-stepped "$attempts" play-1280x720 "the play screen laid out anew for 1280x720"
key_then menu-1280x720 "$attempts" "the main menu after Escape" Escape

quit_with_key ctrl+q        # quits through the normal shutdown
[ "$status" = 0 ] || fail "Ctrl+Q ended the game with status $status: $(cat "$game_err")"
[ "$(head -n 2 "$save_dir/settings.data" 2>&1)" = $'1280x720\n0' ] ||
  fail "settings.data at exit does not hold the last window size: $(cat "$save_dir/settings.data" 2>&1)"
echo "PASS"
