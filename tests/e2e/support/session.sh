# Helpers for one session inside the virtual X server; source it from the session script.
# Expects: exe (the game), game_err (where its stderr goes).
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"
set -m  # a background job keeps SIGINT's default disposition, so SDL can turn it into a quit

# A loaded machine can take a while to bring openbox up, and now and then it gives up at once:
# start it again until it answers, for up to 30 s.
start_window_manager() {
  local wm=
  for _ in $(seq 300); do
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
      openbox >/dev/null 2>&1 &
      wm=$!
    fi
    wmctrl -m >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAIL: the window manager did not start"
  exit 1
}

# Starts the game from its run folder and waits for its window: sets pid and wid.
start_game() {
  (cd "$(dirname "$exe")" && exec "$exe" 2>"$game_err") &
  pid=$!
  wid=$(wait_for_game_window) || true
  [ -n "$wid" ] || { echo "FAIL: no window"; cat "$game_err"; exit 1; }
  sleep 0.5
}

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.4; }
double_click() { xdotool mousemove --window "$wid" "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.6; }

# "x y width height" of the client area, in screen coordinates.
client_geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                             /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}

# Fails unless the window with its frame lies inside a screen of screen_w x screen_h.
expect_on_screen() {
  local screen_w=$1 screen_h=$2 x y w h left right top bottom
  read -r x y w h < <(client_geometry)
  read -r left right top bottom < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  echo "client ${w}x${h} at $x,$y; frame $left $right $top $bottom"
  if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
     [ $((x + w + right)) -gt "$screen_w" ] || [ $((y + h + bottom)) -gt "$screen_h" ]; then
    echo "FAIL: the window reaches off the ${screen_w}x${screen_h} screen"
    exit 1
  fi
}

# Waits for the game to end by itself (at most 10 s) and sets status.
expect_exit() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the game is still running"
    kill -INT "$pid"
    wait "$pid" || true
    exit 1
  fi
  status=0
  wait "$pid" || status=$?
  echo "game exit status: $status"
}

# Stops the game with SIGINT, as closing the window would, and sets status.
stop_game() {
  kill -INT "$pid"
  status=0
  wait "$pid" || status=$?
  echo "game exit status: $status"
}

# Where the main menu's "exit" sits for a client of w x h: the buttons start at 40 % of the
# height, 56 pixels tall and 16 apart at 800 x 600, all grown by the interface scale.
exit_button() {
  awk -v w="$1" -v h="$2" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600; if (s < 1) s = 1
    printf "%d %d\n", w / 2, h * 0.40 + (2 * (56 + 16) + 28) * s }'
}
