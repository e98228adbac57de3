#!/usr/bin/env bash
# Builds the Debian package offline from the committed-or-not source tree, with the fonts the
# set-up fetched, and prints the path of the .deb. dpkg-buildpackage writes its results next to
# the source folder, so it works on a copy under build/deb/.
#   packaging/build-deb.sh        (after tools/setup.sh)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$source_dir/build/deb
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
project_version=$(sed -n 's/^project([^)]* VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ "$version" = "$project_version" ] ||
  { echo "debian/changelog says $version, CMakeLists.txt $project_version: add a changelog entry" >&2; exit 1; }
tree=$out/tarnavel-umbrane-$version

rm -rf "$out"
mkdir -p "$tree"
# Everything but builds, caches, the git folder and editor droppings; of the caches only the
# fonts the set-up fetched come along.
tar -C "$source_dir" --exclude=./build --exclude=./.cache --exclude=./.git --exclude=node_modules --exclude='*.swp' -cf - . |
  tar -C "$tree" -xf -
mkdir -p "$tree/.cache"
cp -a "$source_dir/.cache/fonts" "$tree/.cache/"
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" \
   dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) || { tail -n 40 "$out/build.log" >&2; exit 1; }
ls "$out"/tarnavel-umbrane_"$version"_*.deb
