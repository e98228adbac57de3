#!/usr/bin/env bash
# Unpacks the Windows zip into a folder of its own, starts the .exe under Wine in a virtual X
# server, checks that the window shows the game's icon, plays a little with real mouse clicks
# (play, a switcher, settings, apply), closes the window with Alt+F4 and checks the settings file
# in the Wine profile's Documents folder; a second run must open at the saved size. Screenshots of
# every step go to the screenshot folder.
#   play_through.sh <zip> <wine-run.sh> <wine prefix> <work folder> <screenshot folder> <32x32 icon>
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../support/x_display.sh"
zip=$1 wine_run=$2 prefix=$3 work=$4 shots=$5 icon=$6
rm -rf "$work"
mkdir -p "$work" "$shots"
unzip -q "$zip" -d "$work"
exe=$(find "$work" -name tarnavel-umbrane.exe)
[ -n "$exe" ] || { echo "FAIL: no tarnavel-umbrane.exe in $zip"; exit 1; }

# Make the prefix before looking into it, then start from no saved settings.
"$wine_run" "$prefix" cmd /c exit
user_folder=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
[ -d "$user_folder/Documents" ] && [ ! -L "$user_folder/Documents" ] ||
  { echo "FAIL: $user_folder/Documents is not a folder of the prefix"; exit 1; }
game_folder="$user_folder/Documents/My Games/Tarnavel Umbrane"
saved="$game_folder/settings.data"
rm -rf "$game_folder"
# No SDL_AUDIODRIVER: Wine's own audio, which finds no sound device here; the game starts silently.
unset SDL_AUDIODRIVER

cat > "$work/session.sh" <<'SESSION'
set -euo pipefail
phase=$1 exe=$2 shots=$3 wine_run=$4 prefix=$5
cd "$(dirname "$exe")"
"$wine_run" "$prefix" ./tarnavel-umbrane.exe & pid=$!
trap 'echo "session failed at line $LINENO; the game is $(kill -0 "$pid" 2>/dev/null && echo running || echo gone)"' ERR
# Wine may replace the X window it shows first (a fresh prefix does): wait until the same window
# has been there for two seconds.
find_window() {
  local last= now
  for _ in $(seq 60); do
    now=$(xdotool search --onlyvisible --name "^Tarnavel Umbrane$" 2>/dev/null | tail -1 || true)
    if [ -n "$now" ] && [ "$now" = "$last" ] && xdotool getwindowname "$now" >/dev/null 2>&1; then
      echo "$now"
      return 0
    fi
    last=$now
    sleep 2
  done
  echo "the game's window did not appear" >&2
  return 1
}
wid=$(find_window)
click() { xdotool mousemove --window "$wid" "$1" "$2" click "${3:-1}"; sleep 0.5; }
shot() { import -window "$wid" "$shots/windows-$1.png"; }
if [ "$phase" = first ]; then
  xprop -id "$wid" -notype 32c _NET_WM_ICON > "$shots/windows-icon.txt"
  shot main-menu
  click 400 268           # "play"
  shot play
  click 355 300           # the first switcher
  shot play-switched
  click 705 558           # "menu"
  click 400 340           # "settings"
  click 400 294           # open the resolution list
  shot settings-open
  click 400 356           # its second entry: Xvfb's one mode, 1920x1080 (the first is 800x600)
  click 485 409           # "apply"
  sleep 1
  shot settings-applied
else
  xdotool getwindowgeometry "$wid" > "$shots/windows-second-run-geometry.txt"
  shot second-run
fi
# As a Windows player closes a window.
xdotool windowfocus --sync "$wid" key alt+F4
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the game did not close"; kill "$pid"; exit 1; }
wait "$pid" || status=$?
echo "game exit status: $status"
exit "$status"
SESSION

# Wine's desktop process keeps the display of the program that started it: every run waits until
# the prefix's wine server (started by the tests without a display) has gone.
xvfb() {
  WINEPREFIX=$prefix timeout 60 wineserver --wait
  timeout 90 xvfb-run -n "$(free_display)" -s "-screen 0 1920x1080x24" bash "$work/session.sh" "$@"
}

xvfb first "$exe" "$shots" "$wine_run" "$prefix"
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

# A click on the first switcher always costs an attempt, so the attempts number (top left of the
# 800 x 600 window) must look different after it.
attempts=$(compare -metric AE "$shots/windows-play.png[170x32+30+18]" "$shots/windows-play-switched.png[170x32+30+18]" null: 2>&1) || true
[[ "$attempts" =~ ^[0-9]+$ ]] || { echo "FAIL: cannot compare the play screenshots: $attempts"; exit 1; }
echo "pixels of the attempts changed by the switcher click: $attempts"
[ "$attempts" -gt 0 ] || { echo "FAIL: the switcher click did not change the attempts shown"; exit 1; }

[ -f "$saved" ] || { echo "FAIL: apply did not write $saved"; exit 1; }
content=$(cat "$saved")
echo "settings.data after apply: $(printf %q "$content")"
[[ "$content" =~ ^[0-9]+x[0-9]+$'\r\n'0$ ]] || { echo "FAIL: settings.data is not <size> CR LF 0"; exit 1; }
expected=${content%%$'\r'*}
[ "$expected" != 800x600 ] || { echo "FAIL: apply kept the default size, so a second run would prove nothing"; exit 1; }

xvfb second "$exe" "$shots" "$wine_run" "$prefix"
geometry=$(grep -o 'Geometry: [0-9]*x[0-9]*' "$shots/windows-second-run-geometry.txt" | cut -d' ' -f2)
echo "second run window: $geometry, saved resolution: $expected"
[ "$geometry" = "$expected" ] || { echo "FAIL: the second run did not open at the saved size"; exit 1; }
