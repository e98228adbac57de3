#!/usr/bin/env bash
# The installed tree holds exactly the executable, the game's data folder, the documentation, the
# man page, the desktop entry, the metainfo and the icons; the data folder holds everything the
# run folder is made from, and nothing under share/ is executable.
# Usage: tree.sh <build dir> <config> <source dir> <font dir>
. "$(dirname "$0")/common.sh"
source_dir=$3
font_dir=$4

prefix=$scratch/prefix
install_into "$prefix"

expected=$scratch/expected
{
  echo "bin/tarnavel-umbrane"
  for f in "$source_dir"/data/*.*; do echo "$gamedir_rel/$(basename "$f")"; done
  for f in RobotoMono-Medium.ttf RobotoCondensed-Regular.ttf tarnavel-umbrane.png; do echo "$gamedir_rel/$f"; done
  for f in "$source_dir"/data/*/dictionary.txt "$source_dir"/data/*/accepted.txt; do
    echo "$gamedir_rel/$(basename "$(dirname "$f")")/$(basename "$f")"
  done
  for po in "$source_dir"/po/*.po; do echo "$gamedir_rel/locale/$(basename "$po" .po).mo"; done
  for f in LICENSE README.md LICENSE-RobotoMono.txt LICENSE-RobotoCondensed.txt; do
    echo "$docdir_rel/$f"
  done
  for f in "$source_dir"/data/licences/*; do echo "$docdir_rel/$(basename "$f")"; done
  echo "share/man/man6/tarnavel-umbrane.6"
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  for icon in "$source_dir"/data/icons/*/tarnavel-umbrane.png; do
    echo "share/icons/hicolor/$(basename "$(dirname "$icon")")/apps/tarnavel-umbrane.png"
  done
} | LC_ALL=C sort >"$expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$scratch/actual"
diff -u "$expected" "$scratch/actual" || fail "installed files differ from the expected tree (- missing, + unexpected)"

# Installed copies are the very files the build and the set-up script made.
same() { cmp -s "$1" "$prefix/$2" || fail "$2 differs from $1"; }
for f in "$source_dir"/data/*.*; do same "$f" "$gamedir_rel/$(basename "$f")"; done
for f in RobotoMono-Medium.ttf RobotoCondensed-Regular.ttf; do same "$font_dir/$f" "$gamedir_rel/$f"; done
for f in LICENSE-RobotoMono.txt LICENSE-RobotoCondensed.txt; do same "$font_dir/$f" "$docdir_rel/$f"; done
for f in "$source_dir"/data/*/dictionary.txt "$source_dir"/data/*/accepted.txt; do
  same "$f" "$gamedir_rel/$(basename "$(dirname "$f")")/$(basename "$f")"
done
for f in "$source_dir"/data/licences/*; do same "$f" "$docdir_rel/$(basename "$f")"; done
same "$source_dir/LICENSE" "$docdir_rel/LICENSE"
same "$source_dir/README.md" "$docdir_rel/README.md"
same "$source_dir/data/icons/128x128/tarnavel-umbrane.png" "$gamedir_rel/tarnavel-umbrane.png"
for icon in "$source_dir"/data/icons/*/tarnavel-umbrane.png; do
  size=$(basename "$(dirname "$icon")")
  same "$icon" "share/icons/hicolor/$size/apps/tarnavel-umbrane.png"
done

[ -x "$prefix/bin/tarnavel-umbrane" ] || fail "bin/tarnavel-umbrane is not executable"
executable_data=$(cd "$prefix" && find share -type f -perm /111)
[ -z "$executable_data" ] || fail "executable files under share/: $executable_data"
# The man page is well-formed roff that names the options and the save folder.
man_page=$prefix/share/man/man6/tarnavel-umbrane.6
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "man reports: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=200 man -P cat -l "$man_page" 2>/dev/null | col -b >"$scratch/man.txt"
for word in --fullscreen --windowed --help --version .local/share/tarnavel-umbrane XDG_DATA_HOME; do
  grep -qF -- "$word" "$scratch/man.txt" || fail "the man page does not mention $word"
done
# Uninstalling with the manifest removes every installed file.
xargs -d '\n' rm -f <"$scratch/install_manifest.txt"
left=$(cd "$prefix" && find . -type f -o -type l)
[ -z "$left" ] || fail "files left after removing those in install_manifest.txt: $left"
echo "installed tree is complete: $(wc -l <"$scratch/actual") files"
