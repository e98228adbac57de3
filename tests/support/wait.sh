# Waiting for what an action causes, for the shell tests; source it.
#   poll_until SECONDS CMD [ARG...]       runs CMD every 0.1 s until it succeeds; status 1 after
#                                         SECONDS
#   wait_until SECONDS WHAT CMD [ARG...]  runs CMD every 0.1 s until it succeeds; fails with "WHAT"
#                                         after SECONDS, after running $wait_report when it is set
#   catches_signal PID NUMBER             whether process PID runs its own program (not yet this
#                                         shell's copy) with a handler for signal NUMBER (Linux
#                                         /proc): SDL turns SIGINT into a quit once it has one
#   file_reads PATH VALUE                 whether the file PATH exists and holds exactly VALUE
#   fail MESSAGE...                       says FAIL: MESSAGE on stderr and ends the script with 1

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs CMD every 0.1 s until it succeeds (status 0) or SECONDS have passed (status 1).
poll_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

wait_until() {
  local seconds=$1 what=$2
  shift 2
  poll_until "$seconds" "$@" && return 0
  [ -z "${wait_report:-}" ] || "$wait_report"
  fail "$what (waited ${seconds} s)"
}

file_reads() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

catches_signal() {
  local mask
  # A child that has not yet replaced itself with its program is a copy of this shell, which has
  # handlers of its own.
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" != "$(readlink "/proc/$$/exe")" ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}
