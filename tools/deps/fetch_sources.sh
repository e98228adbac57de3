#!/usr/bin/env bash
# Usage: tools/deps/fetch_sources.sh <dest-dir> <source-package>...
#
# Fetches Debian source packages (with Debian's patches applied) into <dest-dir>, leaving the
# machine's apt configuration untouched: the deb-src list is derived from the machine's own apt
# sources (same archives, suites and components) and apt's state and cache are private to
# <dest-dir>/.apt. Each package ends up unpacked in <dest-dir>/<pkg>-<version>/, reached through
# the stable link <dest-dir>/<pkg>. A package whose link is already there is not fetched again,
# so a second run without new packages touches nothing and needs no network.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 <dest-dir> <source-package>..." >&2
  exit 2
fi
dest=$1
shift
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)

wanted=()
for pkg in "$@"; do
  [ -d "$dest/$pkg/" ] || wanted+=("$pkg")
done
[ ${#wanted[@]} -eq 0 ] && exit 0

command -v dpkg-source >/dev/null ||
  { echo "fetch_sources: dpkg-source is missing (package dpkg-dev)" >&2; exit 1; }

apt_dir=$dest/.apt
parts=$apt_dir/sources.list.d
rm -rf "$parts"
mkdir -p "$parts" "$apt_dir/state/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"

# One-line sources: every "deb" line becomes a "deb-src" line with the same options and suites.
derive_list() {
  sed -n -E 's/^[[:space:]]*deb([[:space:]]+)/deb-src\1/p' "$1"
}
# deb822 sources: every enabled stanza of type deb gets type deb-src, the rest stays as it is.
derive_sources() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       {
         if ($0 ~ /(^|\n)[Ee]nabled:[[:space:]]*[Nn]o/) next
         if ($0 !~ /(^|\n)[Tt]ypes:[^\n]*(^|[[:space:]])deb([[:space:]]|\n|$)/) next
         n = split($0, lines, "\n"); out = ""
         for (i = 1; i <= n; i++) {
           if (lines[i] ~ /^[Tt]ypes:/) lines[i] = "Types: deb-src"
           out = out lines[i] (i < n ? "\n" : "")
         }
         print out
       }' "$1"
}

main_list=$(apt-config shell v Dir::Etc::sourcelist/f | sed -E "s/^v='(.*)'$/\1/")
parts_dir=$(apt-config shell v Dir::Etc::sourceparts/d | sed -E "s/^v='(.*)'$/\1/")
[ -f "$main_list" ] && derive_list "$main_list" >>"$apt_dir/sources.list"
for f in "$parts_dir"/*.list; do
  [ -f "$f" ] && derive_list "$f" >>"$apt_dir/sources.list"
done
for f in "$parts_dir"/*.sources; do
  [ -f "$f" ] && derive_sources "$f" >"$parts/$(basename "$f")"
done
if ! grep -qs . "$apt_dir/sources.list" "$parts"/*.sources; then
  echo "fetch_sources: the machine's apt sources list no Debian archive to derive deb-src from" >&2
  exit 1
fi

apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
          -o "Dir::Etc::SourceParts=$parts"
          -o "Dir::State=$apt_dir/state"
          -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::State::status=/var/lib/dpkg/status"
          -o "APT::Sandbox::User=$(id -un)")
echo "fetch_sources: reading the source indexes"
apt-get "${apt_opts[@]}" -q update >/dev/null

# Newest first; an archive's pool can lack a version its index lists (a mirror that does not
# carry the security pool's sources, say), so the older versions are the fallback.
versions_of() {
  apt-cache "${apt_opts[@]}" showsrc --only-source "$1" 2>/dev/null |
    sed -n -E 's/^Version: (.+)$/\1/p' | sort -u -r -V
}

cd "$dest"
for pkg in "${wanted[@]}"; do
  echo "fetch_sources: $pkg"
  fetched=
  for version in $(versions_of "$pkg"); do
    if apt-get "${apt_opts[@]}" -q source --only-source "$pkg=$version" >"$apt_dir/$pkg.log" 2>&1; then
      fetched=$version
      break
    fi
    echo "fetch_sources: $pkg $version could not be fetched, trying an older one" >&2
  done
  [ -n "$fetched" ] || { cat "$apt_dir/$pkg.log" >&2 2>/dev/null; echo "fetch_sources: no source package $pkg could be fetched" >&2; exit 1; }
  # dpkg-source unpacks into <pkg>-<upstream version>: no epoch, no Debian revision.
  upstream=${fetched#*:}
  [[ $upstream == *-* ]] && upstream=${upstream%-*}
  unpacked=$pkg-$upstream
  [ -d "$unpacked" ] ||
    { cat "$apt_dir/$pkg.log" >&2; echo "fetch_sources: $unpacked was not unpacked" >&2; exit 1; }
  ln -sfn "$unpacked" "$pkg"
done
