#!/usr/bin/env bash
# The game in each language it ships: started on a system whose preferred language is that one
# (SDL_PREFERRED_LOCALES), every screen shows other captions than the English ones and the game
# gives no warning about its catalogue; a language the game does not have starts in English,
# without a warning. Each screen is shot to be looked at.
#   languages.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-language-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
exe=$(readlink -f "$1")
x_start 800x600
at_statistics="400 526" at_options="400 562"
# The title and the buttons of the main menu; the captions of the play screen's top bar.
menu_words=300x260+250+220

# Goes through the screens, shooting each as <code>-<screen>.
tour() {
  local code=$1
  game_profile
  SDL_PREFERRED_LOCALES=$code game_start "$exe"
  shot "$code-main-menu"
  click_then "$code-settings" all "the settings after a click on Settings" $at_settings
  click_then "$code-options" all "the options after a click on Options" $at_options
  key_then "$code-options-back" all "the settings again after Escape" Escape
  click_then "$code-menu-again" all "the main menu after Back" $at_back
  click_then "$code-statistics" all "the statistics after a click on Statistics" $at_statistics
  key_then "$code-statistics-back" all "the main menu again after Escape" Escape
  click_then "$code-how-to-play" all "how to play after its button" $at_how_to_play
  click_then "$code-how-back" all "the main menu after Back" $at_how_back
  click_then "$code-play" "$top" "the play screen after a click on Play" $at_play
  click_then "$code-switched" "$attempts" "a new attempts number after a switcher click" $at_switcher
  key_then "$code-menu-last" "$top" "the main menu after Escape" Escape
  click $at_exit
  game_exits
  [ "$status" = 0 ] || fail "$code: Exit ended the game with status $status: $(cat "$game_err")"
}

tour en
for code in de fr es; do
  tour "$code"
  ! grep -q 'catalogue' "$game_err" || fail "$code: the game warned: $(cat "$game_err")"
  for screen in main-menu settings options statistics how-to-play play; do
    changed=$(differing "en-$screen" "$code-$screen" all)
    [ "$changed" -gt 0 ] || fail "$code: the $screen screen looks as in English"
  done
done

# A language the game does not have: English, and nothing to warn about.
tour xx
[ "$(differing en-main-menu xx-main-menu "$menu_words")" = 0 ] || fail "an unknown language did not start in English"
! grep -q 'catalogue' "$game_err" || fail "the game warned: $(cat "$game_err")"
echo "the main menu, settings, options, statistics, how to play and play screens differ from English in de, fr, es"
