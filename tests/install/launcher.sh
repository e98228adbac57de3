#!/usr/bin/env bash
# The installed launcher starts the game from any folder, through a symlink and after the prefix was
# moved; the window appears with the class the desktop entry expects, and SIGINT ends it with 0.
# Usage: launcher.sh <build dir> <config>
. "$(dirname "$0")/common.sh"
require_tool xvfb-run xvfb
require_tool xdotool xdotool
require_tool xauth xauth  # xvfb-run needs it; xvfb only recommends it

install_into "$scratch/installed"
# Relocation: the launcher must find the game relative to itself, not where it was installed.
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
mkdir -p "$scratch/links" "$scratch/elsewhere" "$scratch/profile"
ln -s ../moved/bin/tarnavel-umbrane "$scratch/links/tu"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[ -n "$wm_class" ] || fail "the desktop entry has no StartupWMClass"
(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-before"

cat >"$scratch/session.sh" <<'SESSION'
# Runs inside the X server: start, wait for the window, interrupt, report the exit status.
launcher=$1 wm_class=$2
# Job control gives the background game the default SIGINT disposition; without it a
# non-interactive shell starts background jobs with SIGINT ignored and SDL would never see it.
set -m
"$launcher" &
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
USERPROFILE=$scratch/profile HOME=$scratch/profile SDL_AUDIODRIVER=dummy \
  xvfb-run -a bash "$scratch/session.sh" "$scratch/links/tu" "$wm_class" "$scratch/status" ||
  fail "the session under Xvfb failed"
status=$(cat "$scratch/status")
[ "$status" = 0 ] || fail "the game exited with status $status after SIGINT"

(cd "$prefix" && find . | LC_ALL=C sort) >"$scratch/tree-after"
diff -u "$scratch/tree-before" "$scratch/tree-after" || fail "the game wrote into its installed folder"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "launcher started the moved install through a symlink; SIGINT ended it with status 0"
