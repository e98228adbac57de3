#!/usr/bin/env bash
# The installed game starts from any folder, through a symlink and after the prefix was moved: it
# finds its data itself. The window appears with the class the desktop entry expects and with the
# game's icon, SIGINT ends it with 0, and nothing is written into the install or the start folder.
# Usage: from_any_folder.sh <build dir> <config>
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/../support/x_display.sh"
require_tool xvfb-run xvfb
require_tool xdotool xdotool
require_tool xauth xauth  # xvfb-run needs it; xvfb only recommends it
require_tool xprop x11-utils

install_into "$scratch/installed"
# Relocation: the game must find its data relative to itself, not where it was installed.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
mkdir -p "$scratch/links" "$scratch/elsewhere" "$scratch/profile"
ln -s ../moved/bin/tarnavel-umbrane "$scratch/links/tu"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-before"

cat >"$scratch/session.sh" <<'SESSION'
# Runs inside the X server: start, wait for the window, interrupt, report the exit status.
game=$1 wm_class=$2 icon=$4
# Job control gives the background game the default SIGINT disposition; without it a
# non-interactive shell starts background jobs with SIGINT ignored and SDL would never see it.
set -m
"$game" &
game=$!
window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Tarnavel Umbrane$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
if [ -z "$window" ]; then
  kill -KILL "$game" 2>/dev/null
  wait "$game"
  echo "FAIL: no window named 'Tarnavel Umbrane' appeared (game exit status $?)" >&2
  exit 1
fi
class_windows=$(xdotool search --class "^$wm_class\$" 2>/dev/null || true)
# _NET_WM_ICON is width, height, then the pixels: the 128 x 128 picture has 2 + 16384 numbers.
# The game sets it just after the window appears.
for _ in $(seq 1 50); do
  xprop -id "$window" -notype 32c _NET_WM_ICON >"$icon" 2>&1 || true
  grep -q '^_NET_WM_ICON = ' "$icon" && break
  sleep 0.1
done
kill -INT "$game"
for _ in $(seq 1 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$game" 2>/dev/null; then
  kill -KILL "$game"
  echo "FAIL: the game did not stop within 10 s of SIGINT" >&2
  exit 1
fi
wait "$game"
status=$?
echo "$status" >"$3"
if ! printf '%s\n' $class_windows | grep -qx "$window"; then
  echo "FAIL: the window's class is not '$wm_class' (StartupWMClass of the desktop entry)" >&2
  exit 1
fi
SESSION

cd "$scratch/elsewhere"
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
unset XDG_DATA_HOME
USERPROFILE=$scratch/profile HOME=$scratch/profile SDL_AUDIODRIVER=dummy \
  xvfb-run -n "$(free_display)" bash "$scratch/session.sh" "$scratch/links/tu" "$wm_class" "$scratch/status" "$scratch/icon" ||
  fail "the session under Xvfb failed"
status=$(cat "$scratch/status")
[ "$status" = 0 ] || fail "the game exited with status $status after SIGINT"
icon_numbers=$(sed -n 's/^_NET_WM_ICON = //p' "$scratch/icon" | tr ',' '\n' | wc -l)
icon_size=$(sed -n 's/^_NET_WM_ICON = \([0-9]*\), \([0-9]*\),.*/\1x\2/p' "$scratch/icon")
[ "$icon_size" = 128x128 ] && [ "$icon_numbers" = $((2 + 128 * 128)) ] ||
  fail "the window has no 128 x 128 icon: $(head -c 200 "$scratch/icon")"

(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-after"
diff -u "$scratch/tree-before" "$scratch/tree-after" || fail "the game wrote into its installed folder"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "the moved install started through a symlink from another folder with its icon; SIGINT ended it with status 0"
