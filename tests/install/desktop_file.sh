#!/usr/bin/env bash
# The installed desktop entry is valid and names a command and an icon that the install provides.
# Usage: desktop_file.sh <build dir> <config>
. "$(dirname "$0")/common.sh"
require_tool desktop-file-validate desktop-file-utils

prefix=$scratch/prefix
install_into "$prefix"
desktop=$prefix/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"

key() { sed -n "s/^$1=//p" "$desktop"; }
exec_line=$(key Exec)
command=${exec_line%% *}
[ -x "$prefix/bin/$command" ] || fail "Exec=$exec_line: no executable bin/$command in the install"
icon=$(key Icon)
ls "$prefix"/share/icons/hicolor/*/apps/"$icon".png >/dev/null 2>&1 ||
  fail "Icon=$icon: no share/icons/hicolor/*/apps/$icon.png in the install"
[ "$(key Name)" = "Tarnavel Umbrane" ] || fail "Name is '$(key Name)', not the window title"
echo "desktop entry valid: Exec=$exec_line Icon=$icon"
