#!/usr/bin/env bash
# The installed tree holds exactly the game folder, the launcher, the desktop entry, the metainfo
# and the icons, and the game folder holds everything the run folder is made from.
# Usage: tree.sh <build dir> <config> <source dir> <font dir>
. "$(dirname "$0")/common.sh"
source_dir=$3
font_dir=$4

prefix=$scratch/prefix
install_into "$prefix"

expected=$scratch/expected
{
  echo "bin/tarnavel-umbrane"
  echo "$gamedir_rel/tarnavel-umbrane"
  for f in "$source_dir"/data/*.*; do echo "$gamedir_rel/$(basename "$f")"; done
  for f in RobotoMono-Medium.ttf RobotoCondensed-Regular.ttf LICENSE-RobotoMono.txt LICENSE-RobotoCondensed.txt; do
    echo "$gamedir_rel/$f"
  done
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  for icon in "$source_dir"/data/icons/*/tarnavel-umbrane.png; do
    echo "share/icons/hicolor/$(basename "$(dirname "$icon")")/apps/tarnavel-umbrane.png"
  done
} | LC_ALL=C sort >"$expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$scratch/actual"
diff -u "$expected" "$scratch/actual" || fail "installed files differ from the expected tree (- missing, + unexpected)"

# Installed copies are the very files the build and the set-up script made.
for f in "$source_dir"/data/*.*; do
  cmp -s "$f" "$prefix/$gamedir_rel/$(basename "$f")" || fail "$(basename "$f") differs from data/"
done
for f in RobotoMono-Medium.ttf RobotoCondensed-Regular.ttf LICENSE-RobotoMono.txt LICENSE-RobotoCondensed.txt; do
  cmp -s "$font_dir/$f" "$prefix/$gamedir_rel/$f" || fail "$f differs from $font_dir"
done
for icon in "$source_dir"/data/icons/*/tarnavel-umbrane.png; do
  size=$(basename "$(dirname "$icon")")
  cmp -s "$icon" "$prefix/share/icons/hicolor/$size/apps/tarnavel-umbrane.png" || fail "icon $size differs"
done

for program in bin/tarnavel-umbrane "$gamedir_rel/tarnavel-umbrane"; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done
launcher=$prefix/bin/tarnavel-umbrane
sh -n "$launcher" || fail "the launcher is not valid sh"
# A moved prefix must keep working: the launcher may not name the prefix it was installed to.
if grep -F -q "$prefix" "$launcher"; then
  fail "the launcher contains the absolute prefix $prefix"
fi
# Uninstalling with the manifest removes every installed file.
xargs -d '\n' rm -f <"$scratch/install_manifest.txt"
left=$(cd "$prefix" && find . -type f -o -type l)
[ -z "$left" ] || fail "files left after removing those in install_manifest.txt: $left"
echo "installed tree is complete: $(wc -l <"$scratch/actual") files"
