#!/usr/bin/env bash
# Usage: tools/wine-run.sh <wine-prefix> <program.exe> [args...]
#
# Runs a Windows program under Wine in the given prefix (always one inside a build folder, never
# the home folder's). The prefix is made on first use, once even when tests start in parallel; its
# user folders (Documents and the rest), which Wine links to the home folder, are made real folders
# so nothing a program saves leaves the prefix.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$prefix/.ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.ready" ]; then
      rm -rf "$prefix" "$prefix.home"
      mkdir -p "$prefix.home"
      HOME=$prefix.home wineboot --init >/dev/null 2>&1 || true
      wineserver --wait
      for link in "$prefix"/drive_c/users/*/*; do
        if [ -L "$link" ]; then rm "$link" && mkdir "$link"; fi
      done
      [ -d "$prefix/drive_c/windows" ] || { echo "wine-run: could not make the prefix $prefix" >&2; exit 1; }
      touch "$prefix/.ready"
    fi
  ) 9>"$prefix.lock"
fi
exec wine "$@"
