#!/usr/bin/env bash
# Checks the Windows zip: one folder holding the .exe, every data file (the languages' word lists in their folders), the fonts with their
# licences, the translations, LICENSE.txt and README.txt (CR LF, as Windows editors expect), the licences of the
# libraries linked in and of the word lists' sources, and nothing of the Linux package; the .exe
# needs no DLL beyond Windows' own and carries the game's icon.
#   package_contents.sh <zip> <data folder> <icon .ico> <objdump>
set -euo pipefail
zip=$1 data=$2 icon=$3 objdump=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
fail() { echo "FAIL: $*"; exit 1; }

tops=$(ls -A "$work")
[ "$(wc -l <<<"$tops")" -eq 1 ] || fail "more than one top folder: $tops"
expected_top=$(basename "$zip" .zip)
[ "$tops" = "$expected_top" ] || fail "top folder $tops, expected $expected_top"
dir=$work/$tops

required=(tarnavel-umbrane.exe tarnavel-umbrane.png README.txt LICENSE.txt
          RobotoMono-Medium.ttf RobotoCondensed-Regular.ttf LICENSE-RobotoMono.txt LICENSE-RobotoCondensed.txt)
for f in "$data"/*.*; do required+=("$(basename "$f")"); done
# The interface's translations, one compiled catalogue for each po/<language>.po.
for po in "$data"/../po/*.po; do required+=("locale/$(basename "$po" .po).mo"); done
for lib in zlib libpng1.6 freetype libogg libvorbis libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer pugixml \
           mingw-w64 gcc-runtime scowl wordnet wngerman wfrench wspanish gpl-2 most-common-words; do
  required+=("licences/$lib.txt")
done
for f in "$data"/*/dictionary.txt "$data"/*/accepted.txt; do
  required+=("$(basename "$(dirname "$f")")/$(basename "$f")")
done
for f in "${required[@]}"; do
  [ -s "$dir/$f" ] || fail "missing or empty: $f"
done
for f in "$data"/*.* "$data"/*/dictionary.txt "$data"/*/accepted.txt; do
  name=${f#"$data"/}
  cmp -s "$f" "$dir/$name" || fail "$name differs from data/"
done

unexpected=$(cd "$dir" && find . -name '*.desktop' -o -name '*.metainfo.xml' -o -name '*.sh' -o -name '*.dll' \
               -o -name icons -o -name bin -o -name share)
[ -z "$unexpected" ] || fail "not for Windows: $unexpected"

for f in README.txt LICENSE.txt; do
  lines=$(wc -l <"$dir/$f")
  crlf=$(grep -c $'\r$' "$dir/$f" || true)
  [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fail "$f: $crlf of $lines lines end in CR LF"
done

headers=$("$objdump" -p "$dir/tarnavel-umbrane.exe")
dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
[ -n "$dlls" ] || fail "no imports read from the .exe"
system='^(KERNEL32|msvcrt|ADVAPI32|GDI32|IMM32|ole32|OLEAUT32|SETUPAPI|SHELL32|USER32|VERSION|WINMM|dinput8|CFGMGR32)\.dll$'
others=$(grep -viE "$system" <<<"$dlls" || true)
[ -z "$others" ] || fail "the .exe needs DLLs that are not part of Windows: $others"
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program"

# The first image of the icon file, byte for byte, is one of the .exe's icon resources.
hex() { od -An -v -tx1 "$@" | tr -d ' \n'; }
size=$(od -An -j14 -N4 -tu4 "$icon" | tr -d ' ')
offset=$(od -An -j18 -N4 -tu4 "$icon" | tr -d ' ')
image=$(hex -j"$offset" -N"$size" "$icon")
[ ${#image} -gt 100 ] || fail "could not read the icon file $icon"
exe_hex=$(hex "$dir/tarnavel-umbrane.exe")
grep -qF -f <(echo "$image") <<<"$exe_hex" || fail "the .exe does not carry the game's icon"
echo "package ok: ${#required[@]} files, imports: $(tr '\n' ' ' <<<"$dlls")"
