#!/usr/bin/env bash
# The installed game starts from any folder, through a symlink and after the prefix was moved: it
# finds its data itself. The window appears with the class the desktop entry expects and with the
# game's icon, SIGINT ends it with 0, and nothing is written into the install or the start folder.
# Usage: from_any_folder.sh <build dir> <config>
. "$(dirname "$0")/common.sh"
require_tool Xvfb xvfb
require_tool xdotool xdotool
require_tool xprop x11-utils
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
at_exit "rm -rf '$scratch'"

install_into "$scratch/installed"
# Relocation: the game must find its data relative to itself, not where it was installed.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
mkdir -p "$scratch/links" "$scratch/elsewhere"
ln -s ../moved/bin/tarnavel-umbrane "$scratch/links/tu"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-before"

unset SDL_VIDEODRIVER SDL_RENDER_DRIVER
export SDL_AUDIODRIVER=dummy
game_profile
x_start 1280x1024
game_cwd=$scratch/elsewhere game_start "$scratch/links/tu"

# _NET_WM_ICON is width, height, then the pixels: the 128 x 128 picture has 2 + 16384 numbers.
# The game sets it just after the window appears.
icon_set() { xprop -id "$wid" -notype 32c _NET_WM_ICON >"$scratch/icon" 2>&1 && grep -q '^_NET_WM_ICON = ' "$scratch/icon"; }
wait_until 10 "the window has no icon" icon_set
class_windows=$(xdotool search --class "^$wm_class\$" 2>/dev/null || true)
printf '%s\n' $class_windows | grep -qx "$wid" || fail "the window's class is not '$wm_class' (StartupWMClass of the desktop entry)"
stop_game INT
[ "$status" = 0 ] || fail "the game exited with status $status after SIGINT"
icon_numbers=$(sed -n 's/^_NET_WM_ICON = //p' "$scratch/icon" | tr ',' '\n' | wc -l)
icon_size=$(sed -n 's/^_NET_WM_ICON = \([0-9]*\), \([0-9]*\),.*/\1x\2/p' "$scratch/icon")
[ "$icon_size" = 128x128 ] && [ "$icon_numbers" = $((2 + 128 * 128)) ] ||
  fail "the window has no 128 x 128 icon: $(head -c 200 "$scratch/icon")"

(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-after"
diff -u "$scratch/tree-before" "$scratch/tree-after" || fail "the game wrote into its installed folder"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "the moved install started through a symlink from another folder with its icon; SIGINT ended it with status 0"
