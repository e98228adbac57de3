#!/usr/bin/env bash
# Unpacks the Windows zip into a folder of its own, starts the .exe under Wine in a virtual X
# server, checks that the window shows the game's icon, plays a little with real mouse clicks
# (play, a switcher, settings, apply), closes the window with Alt+F4 and checks the settings file
# in the Wine profile's Documents folder; a second run must open at the saved size, fitted to the
# screen with its frame. Screenshots of every step go to the screenshot folder.
#   play_through.sh <zip> <wine-run.sh> <wine prefix> <work folder> <screenshot folder> <32x32 icon>
zip=$1 wine_run=$2 prefix=$3 work=$4 shots=$5 icon=$6 shot_prefix=windows-
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
require_tools unzip convert
rm -rf "$work"
mkdir -p "$work" "$shots"
unzip -q "$zip" -d "$work"
exe=$(find "$work" -name tarnavel-umbrane.exe)
[ -n "$exe" ] || fail "no tarnavel-umbrane.exe in $zip"

# Make the prefix before looking into it, then start from no saved settings.
"$wine_run" "$prefix" cmd /c exit
user_folder=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
[ -d "$user_folder/Documents" ] && [ ! -L "$user_folder/Documents" ] ||
  fail "$user_folder/Documents is not a folder of the prefix"
game_folder="$user_folder/Documents/My Games/Tarnavel Umbrane"
saved="$game_folder/settings.data"
save_dir=$game_folder
rm -rf "$game_folder"
# No SDL_AUDIODRIVER: Wine's own audio, which finds no sound device here; the game starts silently.
unset SDL_AUDIODRIVER
# Wine's desktop process keeps the display of the program that started it: wait until the prefix's
# wine server (started by the tests without a display) has gone.
WINEPREFIX=$prefix timeout 60 wineserver --wait
x_start 1920x1080
# A fresh prefix takes its time for the first window.
game_start_seconds=120 game_cwd=$(dirname "$exe") game_start "$wine_run" "$prefix" ./tarnavel-umbrane.exe

icon_set() { xprop -id "$wid" -notype 32c _NET_WM_ICON >"$shots/windows-icon.txt" 2>&1 && grep -q '^_NET_WM_ICON = ' "$shots/windows-icon.txt"; }
wait_until 20 "the window has no icon" icon_set
# The size and the flag are the first two lines; the options follow them.
settings_written() { [[ "$(head -n 2 "$saved" 2>/dev/null)" =~ ^[0-9]+x[0-9]+$'\r\n'0$'\r'$ ]]; }
shot main-menu
click_then play "$top" "the play screen after a click on Play" $at_play
# A click on the first switcher always costs an attempt (or solves the word): the attempts change.
click_then play-switched "$attempts" "a new attempts number after a switcher click" $at_switcher
click_then menu "$top" "the main menu after a click on Menu" $at_menu
click_then settings "$top" "the settings screen after a click on Settings" $at_settings
click_then settings-open "$list" "the open resolution list" $at_list
# Its second entry: Xvfb's one mode, 1920x1080 (the first is 800x600).
click_then settings-chosen "$list" "the list closing on its second entry" 400 356
click $at_apply
wait_until 20 "apply did not write $saved" settings_written
shot settings-applied
# As a Windows player closes a window.
quit_with_key alt+F4
[ "$status" = 0 ] || fail "Alt+F4 ended the game with status $status"

# Wine hands the window's icon to X as ARGB words: 32, 32, then the 32 x 32 pixels. The game sets
# it from its 128 x 128 picture, which Wine scales down its own way: near the 32 x 32 icon, not
# equal to it (Wine's stand-in icon is far from it).
argb() {
  convert "$1" -depth 8 rgba:- | od -An -v -tu1 | tr -s ' ' '\n' | grep -v '^$' |
    awk 'NR%4==1{r=$1} NR%4==2{g=$1} NR%4==3{b=$1} NR%4==0{printf "%.0f\n", $1*16777216 + r*65536 + g*256 + b}'
}
window_icon=$(cut -d= -f2 "$shots/windows-icon.txt" | tr -d ' ' | tr ',' '\n')
[ "$(sed -n '1,2p' <<<"$window_icon" | tr '\n' ' ')" = "32 32 " ] || { echo "FAIL: the window has no 32 x 32 icon"; exit 1; }
difference=$(paste <(argb "$icon") <(sed -n '3,1026p' <<<"$window_icon") |
  awk 'function ch(v, s) { return int(v / 2^s) % 256 }
       { for (s = 0; s < 32; s += 8) { d = ch($1, s) - ch($2, s); t += d < 0 ? -d : d } }
       END { printf "%d", NR == 1024 ? t / (NR * 4) : 255 }')
echo "the window's icon differs from the game's 32 x 32 icon by $difference of 255 on average"
[ "$difference" -lt 40 ] || { echo "FAIL: the window does not show the game's icon"; exit 1; }

[ -f "$saved" ] || { echo "FAIL: apply did not write $saved"; exit 1; }
content=$(head -n 2 "$saved")
echo "settings.data after apply: $(printf %q "$(cat "$saved")")"
[[ "$content" =~ ^[0-9]+x[0-9]+$'\r\n'0$'\r'$ ]] || { echo "FAIL: settings.data does not start with <size> CR LF 0 CR LF"; exit 1; }
expected=${content%%$'\r'*}
[ "$expected" != 800x600 ] || { echo "FAIL: apply kept the default size, so a second run would prove nothing"; exit 1; }

game_start_seconds=120 game_cwd=$(dirname "$exe") game_start "$wine_run" "$prefix" ./tarnavel-umbrane.exe
shot second-run
geometry=$(window_size)
quit_with_key alt+F4
[ "$status" = 0 ] || fail "Alt+F4 ended the second run with status $status"
echo "second run window: $geometry, saved resolution: $expected"
# The saved size is the whole screen, so the window gets it less Wine's frame: larger than the
# default, no larger than what was saved.
read -r got_w got_h <<<"${geometry/x/ }"
read -r saved_w saved_h <<<"${expected/x/ }"
[ "$got_w" -gt 800 ] && [ "$got_h" -gt 600 ] && [ "$got_w" -le "$saved_w" ] && [ "$got_h" -le "$saved_h" ] ||
  fail "the second run did not open at the saved size (fitted to the screen)"
