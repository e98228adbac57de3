# Virtual X servers for the tests; source this file and run xvfb-run -n "$(free_display)".
#
# xvfb-run -a looks only for lock files in this /tmp, but a fresh root (with a /tmp of its own)
# shares the machine's abstract X sockets: two runs could both take :99, and the clients of one
# would reach the other's server and its windows. A free display has neither a lock file nor a
# socket of either kind. Starting at a random number keeps runs that start together apart.
free_display() {
  local n=$((${1:-100} + RANDOM % 400))
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] ||
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
  done
  echo "$n"
}

