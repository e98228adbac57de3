#!/usr/bin/env bash
# A daily run played to its end with the keys, its result copied and read back from the X
# clipboard, the daily found closed on a second start; then a game quit with SIGTERM in the
# middle of a word and taken up at the next start with the same word and attempts.
#   daily_and_resume.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-daily-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
command -v xclip >/dev/null || { echo "xclip is missing: tools/setup.sh installs it"; exit 77; }
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
game_profile
x_start 800x600

# The 800 x 600 main menu's row: Daily and Statistics, or New game, Daily, Statistics while a game
# is paused; the game-over row after a daily run; the statistics' buttons.
at_daily="240 526" at_copy_over="661 502" at_copy_stats="485 550"
# Where the solved and the out-of-attempts messages show.
message=600x44+100+128
statistics=$save_dir/statistics.data
kept=$save_dir/game.data
today=$(date +%F)

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
result_copied() {
  local text
  text=$(clipboard) || return 1
  [[ "$text" =~ ^"Tarnavel Umbrane daily $today"$'\n'[0-9]+/10\ words,\ [0-9]+/120\ attempts$'\n' ]]
}

game_start "$exe"
shot menu
click_then daily "$top" "the daily run after a click on Daily" $at_daily
key_then focused all "the focus on the first letter cell" Right
# Up and down on the first switcher spend the shared attempts; a word that gets solved on the way
# gives way to the next with Enter. The run ends when its attempts are spent (or its ten words
# solved): then the statistics are written.
for ((step = 0; step < 400; step++)); do
  # Each shot is compared with the one before: the names take turns.
  if ((step % 2 == 0)); then direction=Up name=step-a; else direction=Down name=step-b; fi
  key_then "$name" all "a change after a step ($direction)" "$direction"
  [ -s "$statistics" ] && break
  if [ "$(differing focused "$name" "$message")" -gt 0 ]; then
    key_then "next-$name" all "the next word after Enter on a solved one" Return
  fi
done
[ -s "$statistics" ] || fail "the daily run did not end"
grep -q '^daily_played 1$' "$statistics" || fail "the daily run is not in the statistics: $(cat "$statistics")"
shot daily-over
click $at_copy_over
wait_until 20 "the result did not reach the clipboard: '$(clipboard || true)'" result_copied
copied=$(clipboard)
echo "copied: $copied"
[[ "$copied" =~ [A-Z]{2} ]] && [[ "${copied#*$'\n'}" =~ [A-Z] ]] && fail "the result shows letters: $copied"
stop_game INT
[ "$status" = 0 ] || fail "SIGINT ended the game with status $status: $(cat "$game_err")"
[ ! -s "$kept" ] || fail "an ended daily run was kept to take up: $(cat "$kept")"

# A second start: Daily shows the day's result, not a second run; its Copy result gives the same text.
game_start "$exe"
shot second-menu
echo -n "something else" | xclip -selection clipboard
click_then second-daily "$top" "the day's result after a click on Daily" $at_daily
click $at_copy_stats
wait_until 20 "the statistics' Copy result did not copy the day's result" result_copied
[ "$(clipboard)" = "$copied" ] || fail "the second copy differs: $(clipboard)"
stop_game INT

# A game quit with SIGTERM in the middle of a word resumes at the next start.
game_start "$exe"
shot resume-menu
click_then resume-play "$top" "the play screen after a click on Play" $at_play
click_then resume-stepped "$attempts" "a new attempts number after a step" $at_switcher
# A step may spell a listed word: a solved word is kept as the next one, so play on to a step that
# leaves a word unsolved.
for ((tries = 0; tries < 20; tries++)); do
  [ "$(differing resume-play resume-stepped "$message")" -gt 0 ] || break
  key_then resume-play all "the next word after Enter on a solved one" Return
  # The other button each time: the same one again at once would be the rest of a double click.
  click_then resume-stepped "$attempts" "a new attempts number after a step" $at_switcher $((tries % 2 == 0 ? 3 : 1))
done
stop_game TERM
[ "$status" = 0 ] || fail "SIGTERM ended the game with status $status: $(cat "$game_err")"
grep -q '^mode normal$' "$kept" || fail "SIGTERM did not keep the game: $(cat "$kept" 2>/dev/null)"
game_start "$exe"
shot resumed-menu
[ "$(differing resume-menu resumed-menu 240x56+280+240)" -gt 0 ] || fail "the main menu does not offer Continue"
click_then resumed "$top" "the play screen after a click on Continue" $at_play
[ "$(differing resume-stepped resumed "$attempts")" = 0 ] || fail "the attempts are not the ones left at SIGTERM"
# The pointer back on the first cell, as when the game was stopped: the cells must look the same.
point_at $at_switcher
await_change resumed all resumed-pointed "the pointer's look on the first cell"
[ "$(differing resume-stepped resumed-pointed 300x60+250+270)" = 0 ] || fail "the word is not the one left at SIGTERM"
stop_game INT
echo "daily run ended, result copied and found again; a game quit with SIGTERM resumed"
