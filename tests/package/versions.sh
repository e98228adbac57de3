#!/usr/bin/env bash
# One version everywhere a player or a packager reads it: the project's (CMakeLists.txt), the
# newest entry of debian/changelog, the newest release of the metainfo, the newest section of
# CHANGELOG.md, what `tarnavel-umbrane --version` prints and the man page's header. (The web page
# and the Windows .exe take theirs from the same CMake variable; their own tests check it there.)
#   tests/package/versions.sh <source folder> <tarnavel-umbrane executable> [<built man page>]
set -euo pipefail
source=$1 executable=$2 manpage=${3:-}
fail() { echo "FAIL: $*"; exit 1; }

project=$(sed -n 's/^project([^)]* VERSION \([0-9][0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[[ "$project" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "no version of the form X.Y.Z in CMakeLists.txt ('$project')"
declare -A found
found[debian/changelog]=$(sed -n '1s/^tarnavel-umbrane (\([^)]*\)).*/\1/p' "$source/debian/changelog")
found[metainfo]=$(sed -n 's|.*<release [^>]*version="\([^"]*\)".*|\1|p' \
                    "$source/packaging/org.tarnavelumbrane.tarnavel_umbrane.metainfo.xml" | head -n 1)
found[CHANGELOG.md]=$(sed -n 's/^## \([0-9][0-9.]*\) - [0-9-]*$/\1/p' "$source/CHANGELOG.md" | head -n 1)
found[--version]=$("$executable" --version | sed -n 's/^tarnavel-umbrane \(.*\)$/\1/p')
if [ -n "$manpage" ]; then
  found[man page]=$(sed -n '1s/^\.TH .* "tarnavel-umbrane \([^"]*\)".*/\1/p' "$manpage")
fi
status=0
for where in "${!found[@]}"; do
  if [ "${found[$where]}" != "$project" ]; then
    echo "FAIL: $where says '${found[$where]}', CMakeLists.txt $project"
    status=1
  fi
done
# The newest release has one date in CHANGELOG.md and the metainfo.
date_of() { sed -n "s/^## $1 - \([0-9-]*\)$/\1/p" "$source/CHANGELOG.md"; }
metainfo_date=$(sed -n "s|.*<release version=\"$project\" date=\"\([^\"]*\)\".*|\1|p" \
                  "$source/packaging/org.tarnavelumbrane.tarnavel_umbrane.metainfo.xml")
[ "$(date_of "$project")" = "$metainfo_date" ] ||
  { echo "FAIL: CHANGELOG.md dates $project $(date_of "$project"), the metainfo $metainfo_date"; status=1; }
[ "$status" = 0 ] || exit 1
echo "version $project in CMakeLists.txt, ${!found[*]}"
