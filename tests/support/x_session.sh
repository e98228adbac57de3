# Drives the real game in a virtual X server: the one helper of every test that starts the game
# under X (end-to-end, install, package and Windows tests). Source it, then:
#
#   x_start WxH [--wm]       an X server of that size on a free display (DISPLAY is exported), with
#                            openbox when --wm is given; both are stopped when the script ends
#   game_profile             a fresh, empty profile: HOME and USERPROFILE point into it and
#                            XDG_DATA_HOME is unset; sets profile and save_dir
#   game_start CMD [ARG...]  starts the game (from CMD's folder, or from game_cwd when set) and waits
#                            for its window to show a drawn frame; sets pid and wid. stderr goes to
#                            game_err (default: a file of the session's own). When save_dir holds no
#                            settings.data the game opens on how to play: its "back" is clicked and
#                            the main menu awaited (shot first-start), unless first_start_kept is set
#   click X Y [BUTTON]       moves the pointer to X,Y of the window and clicks (button 1 by default)
#   double_click X Y         two clicks 80 ms apart, as a player's double click
#   point_at X Y             moves the pointer only
#   key KEY...               types keys into the game's window
#   quit_with_key KEY...     keys that end the game: sends them, then waits for the end (sets status)
#   shot NAME                the window's picture, $shots/$shot_prefix$NAME.png
#   await_change BEFORE REGION AFTER WHAT [SECONDS]
#                            takes shot AFTER until REGION (WxH+X+Y, or "all") differs from shot
#                            BEFORE; fails with "WHAT did not happen" after SECONDS (default 20)
#   click_then AFTER REGION WHAT X Y [BUTTON]
#                            clicks, then await_change from the last shot taken to shot AFTER
#   key_then AFTER REGION WHAT KEY...
#                            the same for keys
#   differing A B REGION     how many pixels of REGION differ between shots A and B
#   wait_until SECONDS WHAT CMD [ARG...]
#                            runs CMD every 0.1 s until it succeeds; fails with "WHAT" after SECONDS
#   play_a_step_and_exit     from the main menu: Play, a step of the first switcher, Menu, Exit,
#                            each awaited; then waits for the end (sets status)
#   game_exits [SECONDS]     waits for the game to end by itself (sets status)
#   stop_game [SIGNAL]       sends SIGINT (or SIGNAL) and waits for the end (sets status)
#   window_size              WxH of the window's client area
#   window_is WxH            whether the client area is WxH (for wait_until)
#   client_geometry          "x y width height" of the client area, in screen coordinates
#   expect_on_screen W H     fails unless the window and its frame lie inside a W x H screen
#   at_exit CMD              runs CMD (one string) when the script ends, before the X server stops
#
# Where things are in the game's 800 x 600 window: the buttons (at_play, at_settings, at_how_to_play,
# at_exit of the main menu; at_menu of the play screen; at_list, at_apply, at_back of the settings;
# at_how_back of how to play), the first
# switcher (at_switcher), and regions that change with the screen (top: the title or the top bar),
# with a step (attempts: the attempts number), with the first switcher (first_cell) and with the
# resolution list (list).
#
# Every wait has a time limit and fails with a message naming what did not happen; nothing here
# sleeps a fixed time after an action.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
set -m  # a background job keeps SIGINT's default disposition, so SDL can turn it into a quit

x_session_dir=$(mktemp -d "${TMPDIR:-/tmp}/tu-x-session.XXXXXX")
x_session_cleanups=()
shots=${shots:-$x_session_dir/shots}
shot_prefix=${shot_prefix:-}
pid= wid= status= last_shot=

at_play="400 268" at_settings="400 340" at_exit="400 412" at_how_to_play="560 526" at_menu="705 558"
at_switcher="346 297" at_list="400 294" at_apply="485 409" at_back="315 409" at_how_back="400 538"
top=800x120+0+0 attempts=170x32+30+18 first_cell=46x50+323+272 list=300x80+250+310

at_exit() { x_session_cleanups+=("$1"); }

x_session_end() {
  local i
  for ((i = ${#x_session_cleanups[@]} - 1; i >= 0; i--)); do eval "${x_session_cleanups[i]}" || true; done
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid" 2>/dev/null || true; fi
  [ -z "${x_wm_pid:-}" ] || kill "$x_wm_pid" 2>/dev/null || true
  if [ -n "${x_server_pid:-}" ]; then
    kill "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
  fi
  rm -rf "$x_session_dir"
}
trap x_session_end EXIT

# A display number nobody uses: no lock file and no socket, of either kind. A fresh root has a /tmp
# of its own but shares this machine's abstract X sockets, so both are looked at; starting at a
# random number keeps runs that start together apart.
free_display() {
  local n=$((100 + RANDOM % 400))
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] ||
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
  done
  echo "$n"
}

x_server_answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }
x_server_alive() { kill -0 "$x_server_pid" 2>/dev/null; }
# The server that answers is this session's own: it is running and its lock file names it. A server
# of a test that took the number a moment earlier answers as well, while this one gives up.
# Up as this session's own, or given up.
x_server_settled() { ! x_server_alive || x_server_ours "$1"; }
x_server_ours() {
  x_server_alive && [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${1#:}-lock")" = "$x_server_pid" ] && x_server_answers "$1"
}

x_start() {
  local size=$1 attempt display
  # Two runs can still pick the same number at the same moment: the loser's server ends at once
  # and the next number is tried.
  for attempt in 1 2 3 4 5; do
    display=:$(free_display)
    # -noreset: a server resets when its last client leaves (the xdpyinfo that asks whether it is
    # up), and a game that connects during the reset finds no display.
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp -noreset >"$x_session_dir/xvfb.log" 2>&1 &
    x_server_pid=$!
    poll_until 20 x_server_settled "$display" || true
    if x_server_ours "$display"; then
      export DISPLAY=$display
      [ "${2:-}" != --wm ] || x_window_manager
      return 0
    fi
    kill "$x_server_pid" 2>/dev/null || true
    wait "$x_server_pid" 2>/dev/null || true
  done
  fail "no X server could be started: $(cat "$x_session_dir/xvfb.log")"
}

# A loaded machine can take a while to bring openbox up, and now and then it gives up at once:
# it is started again until it answers.
x_window_manager_answers() {
  if [ -z "${x_wm_pid:-}" ] || ! kill -0 "$x_wm_pid" 2>/dev/null; then
    # A home of its own: two window managers of tests that run at once must not share their
    # configuration and caches (nor a real home's).
    mkdir -p "$x_session_dir/wm-home"
    env -u SESSION_MANAGER HOME="$x_session_dir/wm-home" XDG_CONFIG_HOME="$x_session_dir/wm-home/.config" \
      XDG_CACHE_HOME="$x_session_dir/wm-home/.cache" XDG_DATA_HOME="$x_session_dir/wm-home/.local/share" \
      openbox </dev/null >"$x_session_dir/wm.log" 2>&1 &
    x_wm_pid=$!
  fi
  wmctrl -m >/dev/null 2>&1
}
# Answering is not managing yet: in a new system the first window manager of several started at
# once has been seen to answer and then leave every new window unmapped. A small window of xev's,
# framed and shown, proves it manages; one that does not within 15 s is replaced, twice at most.
x_window_manager_frames() {
  xdotool search --onlyvisible --name '^tu-window-manager-probe$' 2>/dev/null | grep -q . &&
    xprop -name tu-window-manager-probe _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= '
}
x_window_manager() {
  local started=$SECONDS probe attempt
  for attempt in 1 2 3; do
    wait_until 30 "the window manager did not start" x_window_manager_answers
    xev -name tu-window-manager-probe -geometry 40x40+0+0 </dev/null >/dev/null 2>&1 &
    probe=$!
    if poll_until 15 x_window_manager_frames; then
      kill "$probe" 2>/dev/null || true
      wait "$probe" 2>/dev/null || true
      echo "the window manager frames windows after $((SECONDS - started)) s (start $attempt)"
      return 0
    fi
    x_window_manager_report
    echo "the window manager framed no window in 15 s: started again" >&2
    kill "$probe" "$x_wm_pid" 2>/dev/null || true
    wait "$probe" "$x_wm_pid" 2>/dev/null || true
    x_wm_pid=
  done
  fail "the window manager framed no window in three starts"
}
x_window_manager_report() {
  echo "window manager ${x_wm_pid:-not started}: $(ps -o stat=,wchan:30= -p "${x_wm_pid:-0}" 2>/dev/null || echo gone); $(cat "$x_session_dir/wm.log" 2>/dev/null)" >&2
  ps -eo pid,ppid,stat,wchan:30,etime,args 2>/dev/null | grep -E "openbox|Xvfb|xev" | grep -v grep >&2 || true
}

game_profile() {
  profile=$(mktemp -d "${TMPDIR:-/tmp}/tu-profile.XXXXXX")
  at_exit "rm -rf '$profile'"
  export HOME=$profile USERPROFILE=$profile
  unset XDG_DATA_HOME
  save_dir=$profile/.local/share/tarnavel-umbrane
}

# The game's window once it shows a frame. SDL may open its window anew when it makes the renderer,
# and Wine may replace the first window it shows, so a window counts only when it is mapped and
# its picture holds more than one colour (a drawn menu, not a blank new window).
game_window_drawn() {
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its window appeared: $(cat "$game_err" 2>/dev/null)"
  local found candidate colours drawn=
  found=$(xdotool search --onlyvisible --name "^Tarnavel Umbrane$" 2>/dev/null) || true
  x_window_seen="visible windows named Tarnavel Umbrane: $(echo ${found:-none})"
  for candidate in $found; do
    colours=$(import -window "$candidate" -format %k info: 2>&1) || colours="import failed: $colours"
    x_window_seen+="; colours in $candidate: $colours"
    [[ "$colours" =~ ^[0-9]+$ ]] && [ "$colours" -gt 1 ] && drawn=$candidate
  done
  [ -n "$drawn" ] || return 1
  wid=$drawn
}
game_window_report() {
  local window
  echo "$x_window_seen" >&2
  for window in $(xdotool search --name "^Tarnavel Umbrane$" 2>/dev/null); do
    xwininfo -id "$window" 2>&1 | grep -E "Map State|geometry|Absolute" >&2 || true
  done
  xwininfo -root -tree 2>&1 | grep -i "tarnavel" >&2 || true
  [ -z "${x_wm_pid:-}" ] || x_window_manager_report
  echo "the game's stderr: $(cat "$game_err" 2>/dev/null)" >&2
}

game_start() {
  game_err=${game_err:-$x_session_dir/stderr.txt}
  mkdir -p "$shots"
  local folder=${game_cwd:-$(dirname "$1")} first=
  [ -z "${save_dir:-}" ] || [ -e "$save_dir/settings.data" ] || first=1
  (cd "$folder" && exec "$@" 2>"$game_err") &
  pid=$!
  wait_report=game_window_report wait_until "${game_start_seconds:-60}" "no drawn game window appeared" game_window_drawn
  if [ -n "$first" ] && [ -z "${first_start_kept:-}" ]; then
    shot first-start
    click_then menu-after-first-start "$top" "the main menu after Back on the first start's how to play" $at_how_back
  fi
}

window_exists() { xwininfo -id "$wid" >/dev/null 2>&1; }
need_window() { window_exists || fail "the game's window is gone (before: $*)"; }

point_at() { need_window "pointer to $1,$2"; xdotool mousemove --window "$wid" "$1" "$2"; }
click() { point_at "$1" "$2"; xdotool click "${3:-1}"; }
double_click() { point_at "$1" "$2"; xdotool click --repeat 2 --delay 80 1; }

# Keys go through the X test extension to the focused window, so a key whose press ends the game
# has its release go nowhere instead of to a window that is gone.
game_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$wid" ]; }
focus_game() {
  need_window "keys"
  game_has_focus && return 0
  xdotool windowfocus "$wid" 2>/dev/null || true
  wait_until 10 "the game's window did not take the keyboard focus" game_has_focus
}
key() { focus_game; xdotool key "$@"; }
quit_with_key() {
  focus_game
  xdotool key "$@" 2>/dev/null || true  # the release may find no window: the game is meant to be gone
  game_exits
}

shot_file() { echo "$shots/$shot_prefix$1.png"; }
shot() { need_window "shot $1"; import -window "$wid" "$(shot_file "$1")"; last_shot=$1; }

differing() {
  local crop= count
  [ "$3" = all ] || crop="[$3]"
  count=$(compare -metric AE "$(shot_file "$1")$crop" "$(shot_file "$2")$crop" null: 2>&1) || true
  [[ "$count" =~ ^[0-9]+$ ]] || fail "cannot compare shots $1 and $2 ($3): $count"
  echo "$count"
}

region_changed() {
  shot "$3" 2>/dev/null || return 1
  [ "$(differing "$1" "$3" "$2")" -gt 0 ]
}
await_change() { wait_until "${5:-20}" "$4 did not happen" region_changed "$1" "$2" "$3"; last_shot=$3; }
click_then() {
  local before=$last_shot
  [ -n "$before" ] || fail "click_then $1: no shot to compare with"
  click "${@:4}"
  await_change "$before" "$2" "$1" "$3"
}
key_then() {
  local before=$last_shot
  [ -n "$before" ] || fail "key_then $1: no shot to compare with"
  key "${@:4}"
  await_change "$before" "$2" "$1" "$3"
}

game_ended() { ! kill -0 "$pid" 2>/dev/null; }
game_exits() {
  wait_until "${1:-20}" "the game did not end" game_ended
  status=0
  wait "$pid" || status=$?
  echo "game exit status: $status"
}
stop_game() {
  kill -"${1:-INT}" "$pid"
  game_exits
}

play_a_step_and_exit() {
  shot menu
  click_then play "$top" "the play screen after a click on Play" $at_play
  click_then switched "$attempts" "a new attempts number after a switcher click" $at_switcher
  click_then menu-again "$top" "the main menu after a click on Menu" $at_menu
  click $at_exit
  game_exits
}

window_size() {
  xwininfo -id "$wid" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}'
}
window_is() { [ "$(window_size)" = "$1" ]; }
client_geometry() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                             /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}'
}
expect_on_screen() {
  local screen_w=$1 screen_h=$2 x y w h left right top bottom
  read -r x y w h < <(client_geometry)
  read -r left right top bottom < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
  echo "client ${w}x${h} at $x,$y; frame $left $right $top $bottom"
  if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
     [ $((x + w + right)) -gt "$screen_w" ] || [ $((y + h + bottom)) -gt "$screen_h" ]; then
    fail "the window reaches off the ${screen_w}x${screen_h} screen"
  fi
}

# Skips the test (status 77) when one of the tools is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/setup.sh installs it)"; exit 77; }
  done
}
require_tools Xvfb xdotool xwininfo xdpyinfo xprop import compare
