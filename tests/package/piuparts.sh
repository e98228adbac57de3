#!/usr/bin/env bash
# Debian's own package checker on the .deb: piuparts installs it into a minimal Debian 12 root
# with apt (so its Depends must bring everything it needs), removes it, purges it, and fails when
# a maintainer script fails, when the purge leaves a file of the package behind, or when the
# package changed files it does not own.
#   tests/package/piuparts.sh <tarnavel-umbrane_*.deb>
# Needs root (chroot); skips with status 77 otherwise. The minimal root comes from debootstrap
# once, from this machine's own apt sources, and is kept as a tarball in .cache/piuparts/ (or
# $TU_PIUPARTS_CACHE) for a month: later runs start from it.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
deb=$(readlink -f "$1")
cache=${TU_PIUPARTS_CACHE:-$here/../../.cache/piuparts}
base=$cache/bookworm-minbase.tar.gz
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || { echo "SKIP: piuparts needs root"; exit 77; }
command -v piuparts >/dev/null || fail "piuparts is missing (tools/setup.sh installs it)"

source "$here/../support/debian_mirror.sh"
url=$(debian_mirror)
[ -n "$url" ] || fail "no Debian source for bookworm in this machine's apt sources"

mkdir -p "$cache"
log=$(mktemp /tmp/tu-piuparts.XXXXXX.log)
args=(--distribution=bookworm --mirror="$url main" --log-file="$log"
      # The game has no earlier version in the archive to upgrade from.
      --no-upgrade-test
      # Files left in /tmp count too.
      --pedantic-purge-test)
# A month-old root is made again: its packages would be far behind the archive's.
[ -n "$(find "$base" -mtime +30 2>/dev/null)" ] && rm -f "$base"
if [ -s "$base" ]; then
  args+=(--basetgz="$base")
else
  echo "making piuparts' minimal Debian 12 root (once; kept in $base)"
  args+=(--save="$base.part")
fi
status=0
piuparts "${args[@]}" "$deb" >/dev/null 2>&1 || status=$?
[ -s "$base.part" ] && mv "$base.part" "$base"
if [ "$status" != 0 ]; then
  grep -E 'ERROR|FAIL|^  /' "$log" | tail -n 40 >&2
  fail "piuparts found faults in $(basename "$deb") (its log: $log)"
fi
# The log says what was checked; show that, not the thousands of lines around it.
grep -E 'PASS:' "$log" | sed 's/^[0-9]*m[0-9.]*s //'
rm -f "$log"
echo "piuparts: $(basename "$deb") installs, removes and purges cleanly"
