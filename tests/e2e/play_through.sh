#!/usr/bin/env bash
# Starts the real game from its run folder in a virtual X server, plays a little with real mouse
# clicks, applies the settings, stops it with SIGINT and checks that a second run finds them; the
# second run is stopped with SIGHUP (a closed terminal), which must end it as cleanly, status 0.
#   play_through.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
game_profile
saved=$save_dir/settings.data
x_start 1920x1080

settings_written() { [[ "$(head -n 2 "$saved" 2>/dev/null)" =~ ^[0-9]+x[0-9]+$'\n'0$ ]]; }

game_start "$exe"
shot main-menu
click_then play "$top" "the play screen after a click on Play" $at_play
# Every click changes the attempts shown: a step costs one, and a click on a solved word (any listed
# word counts, so the first step may solve it) brings the next word with its full attempts.
click_then play-switched-once "$attempts" "a new attempts number after the left click" $at_switcher
[ "$(differing play play-switched-once "$first_cell")" -gt 0 ] || fail "the left click did not change the letter cell"
# Any button counts: the right one too.
click_then play-switched "$attempts" "a new attempts number after the right click" $at_switcher 3
click_then menu "$top" "the main menu after a click on Menu" $at_menu
click_then settings "$top" "the settings screen after a click on Settings" $at_settings
click_then settings-open "$list" "the open resolution list" $at_list
click_then settings-chosen "$list" "the list closing on its first entry" 400 326
click $at_apply
wait_until 20 "apply did not write $saved" settings_written
shot settings-applied
stop_game INT
[ "$status" = 0 ] || fail "SIGINT ended the game with status $status: $(cat "$game_err")"
content=$(cat "$saved")
echo "settings.data after apply: $(printf %q "$content")"
expected=${content%%$'\n'*}

game_start "$exe"
shot second-run
geometry=$(window_size)
echo "second run window: $geometry, saved resolution: $expected"
[ "$geometry" = "$expected" ] || fail "the second run did not use the saved resolution"
stop_game HUP
[ "$status" = 0 ] || fail "SIGHUP ended the game with status $status: $(cat "$game_err")"
