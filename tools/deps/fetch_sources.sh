#!/usr/bin/env bash
# Usage: tools/deps/fetch_sources.sh <dest-dir> <source-package>...
# Fetches and unpacks Debian source packages into <dest-dir>, using the archives this machine's own
# apt already trusts. A private apt state and cache keep the system's package lists untouched, and
# nothing here needs root.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 <dest-dir> <source-package>..." >&2
  exit 2
fi
dest=$1
shift
mkdir -p "$dest"
dest=$(cd "$dest" && pwd)

apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"

# The same archives as the binary packages: every deb822 stanza and one-line entry becomes deb-src.
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$apt_dir/sources.list.d/$(basename "$f").list"
done

apt_opts=(-o Dir::State="$apt_dir" -o Dir::State::Lists="$apt_dir/lists"
          -o Dir::State::status=/var/lib/dpkg/status
          -o Dir::Cache="$apt_dir/cache" -o Dir::Etc::SourceList=/dev/null
          -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
          -o APT::Sandbox::User=root -o Debug::NoLocking=1)
apt-get "${apt_opts[@]}" -q update >"$apt_dir/update.log" 2>&1 ||
  { cat "$apt_dir/update.log" >&2; echo "fetch_sources: apt-get update failed" >&2; exit 1; }
cd "$dest"
for package in "$@"; do
  apt-get "${apt_opts[@]}" -q source "$package" >"$apt_dir/source.log" 2>&1 ||
    { cat "$apt_dir/source.log" >&2; echo "fetch_sources: could not fetch $package" >&2; exit 1; }
done
