#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root with apt (so its Depends must bring
# everything the game needs), starts the installed game under Xvfb from /, checks its window and
# icon, clicks Play, a letter, Menu and Exit, expects status 0, then purges the package and checks
# that the player's saves stay (tests/package/piuparts.sh checks what else a purge leaves).
#   tests/package/fresh_install.sh <tarnavel-umbrane_*.deb>
# Needs root (mount, chroot). The pristine root is made once with debootstrap from this machine's
# own apt sources and kept in $TU_FRESH_ROOT (default /tmp/tu-fresh-root); every run lays a
# throw-away overlay over it. Downloaded packages are kept in this machine's apt cache.
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "SKIP: the fresh-root install test needs root"; exit 77; }
deb=$(readlink -f "$1")
pristine=${TU_FRESH_ROOT:-/tmp/tu-fresh-root}
# The X server and the tools that drive the game run on this machine; only the game runs in the
# root, which reaches the server through its abstract socket.
source "$(dirname "$(readlink -f "$0")")/../support/x_session.sh"
source "$(dirname "$(readlink -f "$0")")/../support/debian_mirror.sh"
if [ ! -x "$pristine/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || fail "debootstrap is missing (tools/setup.sh installs it)"
  url=$(debian_mirror)
  [ -n "$url" ] || fail "no Debian source for bookworm in this machine's apt sources"
  echo "making a pristine Debian 12 root in $pristine (once)"
  rm -rf "$pristine.part"
  debootstrap --variant=minbase bookworm "$pristine.part" "$url" >/tmp/tu-fresh-root-debootstrap.log 2>&1 ||
    fail "debootstrap failed: /tmp/tu-fresh-root-debootstrap.log"
  mv "$pristine.part" "$pristine"
fi

w=$(mktemp -d /tmp/tu-fresh-install.XXXXXX)
root=$w/root
mkdir -p "$w/upper" "$w/work" "$root"
# Ends what still runs inside the root (the game after a failure), then takes the mounts down.
stop_root_processes() {
  local link process
  for link in /proc/[0-9]*/root; do
    process=${link#/proc/}; process=${process%/root}
    [ "$(readlink "$link" 2>/dev/null)" = "$root" ] && kill -KILL "$process" 2>/dev/null
  done
  wait_until 10 "processes in $root did not end" nothing_runs_in_root
}
nothing_runs_in_root() {
  local link
  for link in /proc/[0-9]*/root; do
    [ "$(readlink "$link" 2>/dev/null)" != "$root" ] || return 1
  done
}
cleanup() {
  stop_root_processes
  for m in var/cache/apt/archives tmp dev/pts dev proc; do umount "$root/$m" 2>/dev/null || umount -l "$root/$m" 2>/dev/null || true; done
  umount "$root" 2>/dev/null || umount -l "$root" 2>/dev/null || true
  rm -rf "$w"
}
at_exit cleanup
mount -t overlay overlay -o "lowerdir=$pristine,upperdir=$w/upper,workdir=$w/work" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/tmp"
mount --bind /var/cache/apt/archives "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The same archive, proxy settings and package lists as this machine.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/. "$root/etc/apt/"
cp -a /var/lib/apt/lists/. "$root/var/lib/apt/lists/" 2>/dev/null || true
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
              HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

chroot "$root" dpkg -s tarnavel-umbrane >/dev/null 2>&1 && fail "the fresh root already has the game"
install() {
  in_root apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")"
}
install >"$w/install.log" 2>&1 || { in_root apt-get update -q >>"$w/install.log" 2>&1 && install >>"$w/install.log" 2>&1; } ||
  { tail -n 30 "$w/install.log"; fail "apt-get could not install the package"; }
in_root dpkg -L tarnavel-umbrane >"$w/files"
echo "installed $(basename "$deb") with apt into a fresh root: $(wc -l <"$w/files") paths"

# The player's earlier save in the XDG folder stays through everything.
mkdir -p "$root/root/.local/share/tarnavel-umbrane"
printf '3' >"$root/root/.local/share/tarnavel-umbrane/save.data"

x_start 1280x1024
save_dir=$root/root/.local/share/tarnavel-umbrane game_cwd=/ game_start chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
  HOME=/root DISPLAY="$DISPLAY" SDL_AUDIODRIVER=dummy tarnavel-umbrane
# The game sets its icon just after the window appears.
icon_set() { xprop -id "$wid" -notype 32c _NET_WM_ICON 2>&1 | cut -c1-40 >"$w/icon" && grep -q '^_NET_WM_ICON = ' "$w/icon"; }
wait_until 10 "the window has no icon" icon_set
grep -q '^_NET_WM_ICON = 128, 128, ' "$w/icon" || fail "the window has no 128 x 128 icon: $(cat "$w/icon")"
xdotool search --class '^tarnavel-umbrane$' | grep -qx "$wid" || fail "the window's class is not tarnavel-umbrane"
play_a_step_and_exit
[ "$status" = 0 ] || fail "the installed game ended with status $status after Exit: $(cat "$game_err")"
echo "the installed game started from / with its icon, played, and ended with status 0 on Exit"

# piuparts checks removal, purge and what is left behind; here the purge must leave the player's
# saves alone.
in_root apt-get purge -y -q tarnavel-umbrane >"$w/purge.log" 2>&1 || { cat "$w/purge.log"; fail "apt-get purge failed"; }
[ "$(cat "$root/root/.local/share/tarnavel-umbrane/save.data")" = 3 ] || fail "the purge touched the player's saves"
echo "purged: the player's saves stay"
