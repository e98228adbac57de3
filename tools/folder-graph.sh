#!/usr/bin/env bash
# Usage: tools/folder-graph.sh TOP...   (for example: tools/folder-graph.sh engine game)
#
# Reads the '#include "engine/..."' and '#include "game/..."' lines of every source and header
# under the given top folders, prints the graph of their folders (a folder is the first two parts
# of a path, engine/app) with the number of includes behind each edge, and fails when the folders
# include each other in a cycle, or when an engine file includes a game header (the game builds on
# the engine, never the other way).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  echo "usage: $0 TOP..." >&2
  exit 2
fi
for top in "$@"; do
  [ -d "$top" ] || { echo "folder-graph: no folder $top" >&2; exit 2; }
done

# One line per include that leaves its folder: "from to".
includes=$(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|game)/[^/"]+/' \
             --include='*.hpp' --include='*.cpp' --include='*.h' "$@" |
           sed -E 's#^([^/:]+/[^/:]+)/[^:]*:[^"]*"([^/"]+/[^/"]+)/.*#\1 \2#' |
           awk '$1 != $2' || true)

echo "folder graph of $* (includes behind each edge):"
if [ -z "$includes" ]; then
  echo "  (no folder includes another)"
else
  sort <<<"$includes" | uniq -c | awk '{ printf "  %s -> %s (%d)\n", $2, $3, $1 }'
fi

status=0
upward=$(awk '$1 ~ /^engine\// && $2 ~ /^game\//' <<<"$includes" | sort -u)
if [ -n "$upward" ]; then
  echo "folder-graph: the engine includes the game:" >&2
  awk '{ print "  " $1 " -> " $2 }' <<<"$upward" >&2
  status=1
fi
# tsort orders the folders and names the members of every loop it meets.
if ! loops=$(sort -u <<<"$includes" | tsort 2>&1 >/dev/null); then
  echo "folder-graph: the folders include each other in a cycle:" >&2
  grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /' >&2
  status=1
fi
[ $status -eq 0 ] && echo "no cycle"
exit $status
