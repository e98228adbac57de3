#!/usr/bin/env bash
# The Windows game under Wine in German, French and Spanish: started with SDL_PREFERRED_LOCALES,
# a game kept in the language's file (one step from solving a word of its answers) is resumed,
# stepped with the keys and solved, then the settings and options screens are opened. Every screen
# is shot (windows-language-<code>-<screen>.png) and must differ from English's.
#   languages.sh <zip> <wine-run.sh> <wine prefix> <work folder> <screenshot folder>
zip=$1 wine_run=$2 prefix=$3 work=$4 shots=$5 shot_prefix=windows-language-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
require_tools unzip convert
rm -rf "$work"
mkdir -p "$work" "$shots"
unzip -q "$zip" -d "$work"
exe=$(find "$work" -name tarnavel-umbrane.exe)
[ -n "$exe" ] || fail "no tarnavel-umbrane.exe in $zip"
"$wine_run" "$prefix" cmd /c exit
user_folder=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
save_dir="$user_folder/Documents/My Games/Tarnavel Umbrane"
unset SDL_AUDIODRIVER
WINEPREFIX=$prefix timeout 60 wineserver --wait
# Room for the 800 x 600 window and its frame.
x_start 1024x768
at_options="400 562"
# Where a solved word's message shows, above the cells.
message=800x60+0+130

# The word of each language kept one step from solved: its first letter is a switcher showing
# another letter, whose next candidate is the word's own.
declare -A kept_word=([en]=HOUSE [de]=HAUS [fr]=MAISON [es]=CASA)
declare -A kept_file=([en]=game.data [de]=game-de.data [fr]=game-fr.data [es]=game-es.data)

tour() {
  local code=$1 word=${kept_word[$1]}
  local rest=${word:1}
  rm -rf "$save_dir"
  mkdir -p "$save_dir"
  # The first start's how to play is not part of the tour: settings without a language line.
  printf '800x600\r\n0\r\n' >"$save_dir/settings.data"
  printf 'Tarnavel Umbrane game 1\r\nmode normal\r\nscore 3\r\nlevel 1\r\nword %s\r\nattempts 9\r\ncells Q%sX:0%s\r\n' \
    "$word" "${word:0:1}" "$(printf ' -%.0s' $(seq ${#rest}))" >"$save_dir/${kept_file[$code]}"
  SDL_PREFERRED_LOCALES=$code game_start_seconds=120 game_cwd=$(dirname "$exe") \
    game_start "$wine_run" "$prefix" ./tarnavel-umbrane.exe
  shot "$code-main-menu"
  click_then "$code-play" "$top" "the kept game after a click on Resume" $at_play
  key_then "$code-focused" all "the focus on the first switcher" Up
  key_then "$code-solved" "$message" "the word solved by a step" Up
  key_then "$code-menu" "$top" "the main menu after Escape" Escape
  click_then "$code-settings" "$top" "the settings after a click on Settings" $at_settings
  click_then "$code-options" "$top" "the options after a click on Options" $at_options
  quit_with_key alt+F4
  [ "$status" = 0 ] || fail "$code: Alt+F4 ended the game with status $status: $(cat "$game_err")"
  # Wine finds no sound device here: that warning is expected, one about the language is not.
  ! grep -Eq 'catalogue|word list|in English' "$game_err" || fail "$code: the game warned: $(cat "$game_err")"
}

tour en
for code in de fr es; do
  tour "$code"
  for screen in main-menu play solved settings options; do
    [ "$(differing "en-$screen" "$code-$screen" all)" -gt 0 ] || fail "$code: the $screen screen looks as in English"
  done
done
echo "the main menu, play, solved, settings and options screens differ from English in de, fr, es under Wine"
