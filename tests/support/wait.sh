# Waiting for what an action causes, for the shell tests; source it.
#   wait_until SECONDS WHAT CMD [ARG...]  runs CMD every 0.1 s until it succeeds; fails with "WHAT"
#                                         after SECONDS, after running $wait_report when it is set
#   catches_signal PID NUMBER             whether process PID has a handler for signal NUMBER
#                                         (Linux /proc): SDL turns SIGINT into a quit once it has one
#   file_reads PATH VALUE                 whether the file PATH exists and holds exactly VALUE
#   fail MESSAGE...                       says FAIL: MESSAGE on stderr and ends the script with 1

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_until() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      [ -z "${wait_report:-}" ] || "$wait_report"
      fail "$what (waited ${seconds} s)"
    fi
    sleep 0.1
  done
}

file_reads() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

catches_signal() {
  local mask
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (( (16#$mask >> ($2 - 1)) & 1 ))
}
