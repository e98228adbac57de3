# The game's window, once it has settled: SDL may open its window anew when it makes the renderer,
# so the first window with the title can vanish a moment later. Waits (at most 20 s) until the
# same window answers twice, half a second apart, and prints its id; prints nothing on a timeout.
wait_for_game_window() {
  local found= previous=
  for _ in $(seq 40); do
    found=$(xdotool search --name "^Tarnavel Umbrane$" 2>/dev/null | tail -1 || true)
    if [ -n "$found" ] && [ "$found" = "$previous" ] && xwininfo -id "$found" >/dev/null 2>&1; then
      echo "$found"
      return 0
    fi
    previous=$found
    sleep 0.5
  done
  return 1
}
