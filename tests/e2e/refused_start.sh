#!/usr/bin/env bash
# A start the game must refuse shows the player a dialog under X, not only a line on stderr: the
# game's files missing from every folder it looks in, and a data folder with a file missing. Enter
# closes the dialog and the game ends with status 1.
#   refused_start.sh <path of tarnavel-umbrane> <screenshot folder>
shots=$2 shot_prefix=e2e-refused-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
require_tools openbox wmctrl
exe=$(readlink -f "$1")
export SDL_AUDIODRIVER=dummy
game_profile
x_start 1024x768 --wm
work=$(mktemp -d "${TMPDIR:-/tmp}/tu-refused.XXXXXX")
at_exit "rm -rf '$work'"

# The game's dialog: a window of the dialog type, mapped, named as the game. SDL names it in UTF-8
# only, which xdotool's name search does not read, so the window tree is searched. Sets wid.
dialog_shown() {
  kill -0 "$pid" 2>/dev/null || fail "the game ended without a dialog: $(cat "$game_err")"
  local window
  for window in $(xwininfo -root -tree | awk '/"Tarnavel Umbrane"/ {print $1}'); do
    if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
       xwininfo -id "$window" | grep -q IsViewable; then
      wid=$((window))  # decimal, as xdotool gives window ids
      return 0
    fi
  done
  return 1
}

# refused <name> <what stderr must say>: the dialog shows, fits the screen, Enter closes it, and
# the status is 1.
refused() {
  game_err=$work/$1.stderr
  (cd "$(dirname "$exe")" && exec "$exe" 2>"$game_err") &
  pid=$!
  wait_until 30 "$1: no dialog appeared" dialog_shown
  shot "$1"
  grep -qF "$2" "$game_err" || fail "$1: stderr does not say \"$2\": $(cat "$game_err")"
  read -r _ _ w _ < <(client_geometry)
  [ "$w" -le 1024 ] || fail "$1: the dialog is $w pixels wide, wider than the screen"
  key Return
  game_exits
  [ "$status" = 1 ] || fail "$1: the refused start ended with status $status, not 1"
}

# None of the folders holds the game's files.
mkdir "$work/empty"
export TARNAVEL_UMBRANE_DATA=$work/empty
refused no-data "The game's file main_menu.xml is missing from every folder it looks in"

# A copy of the game's files without the drop-down list's arrow.
cp -r "$(dirname "$exe")" "$work/game"
rm "$work/game/triangle.png"
export TARNAVEL_UMBRANE_DATA=$work/game
refused no-arrow "The game's file triangle.png is missing or damaged in $work/game"
echo "PASS"
