#!/usr/bin/env bash
# The second click of a double click on a button that changes the screen goes nowhere: a double
# click on the settings' "back" leaves the game on the main menu instead of pressing its "exit",
# which lies under "back" at 800 x 600.
#   double_click.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-double-click-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
require_tools openbox wmctrl
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
game_profile
x_start 1280x720 --wm
# The first start in a new system builds font and shader caches; a double click is timed by when
# the game takes its events, so warm up once and time the real one in a second run.
game_start "$exe"
stop_game
game_start "$exe"

play_button=240x56+280+240
shot menu
click_then settings "$top" "the settings screen after a click on Settings" $at_settings
double_click $at_back  # twice quickly
await_change settings "$top" back "the main menu after a double click on Back"
# The second click went nowhere once the game has handled what came after it: the pointer moving
# onto "play" lights it up.
point_at $at_play
await_change back "$play_button" play-lit "the lit Play button after the double click"
game_ended && fail "the double click went on to exit"
click $at_exit         # a single click on "exit" still works
game_exits
[ "$status" = 0 ] || fail "Exit ended the game with status $status: $(cat "$game_err")"
