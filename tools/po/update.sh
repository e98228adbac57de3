#!/usr/bin/env bash
# Makes po/tarnavel-umbrane.pot again from the sources and the layouts, then brings every
# po/<language>.po up to it: a new text comes in untranslated, a changed one fuzzy, a removed one
# goes to the end as obsolete. Translate what msgmerge left empty or fuzzy, then build.
#   tools/po/update.sh          update po/
#   tools/po/update.sh --pot F  only write the template to F (the staleness test uses this)
set -euo pipefail
cd "$(dirname "$0")/../.."

pot=po/tarnavel-umbrane.pot
only_pot=
if [ "${1:-}" = --pot ]; then
  only_pot=$2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translation calls: tr and tr_utf8 take a text, trf and trf_utf8 a pattern, N_ marks a text a
# table holds, spoken is the speech lines' own. The default keywords are off: nothing else counts.
mapfile -t sources < <(find engine game src -name '*.cpp' -o -name '*.hpp' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= \
  --keyword=tr --keyword=tr_utf8 --keyword=trf:1 --keyword=trf_utf8:1 --keyword=N_ --keyword=spoken:1 \
  --flag=trf:1:c-format --flag=trf_utf8:1:c-format --flag=spoken:1:c-format \
  --add-comments=TRANSLATORS: --package-name="Tarnavel Umbrane" --no-wrap --add-location=file \
  -o "$work/code.pot" "${sources[@]}"
mapfile -t layouts < <(find data -maxdepth 1 -name '*.xml' | LC_ALL=C sort)
python3 tools/po/layout_texts.py "${layouts[@]}" >"$work/layouts.pot"
# One entry per text wherever it stands, in the order of the texts, with files but no lines and no
# creation date: the template changes only when a text does.
msgcat --no-wrap --use-first --sort-output --add-location=file "$work/code.pot" "$work/layouts.pot" | grep -v '^"POT-Creation-Date: ' >"$work/all.pot"

if [ -n "$only_pot" ]; then
  cp "$work/all.pot" "$only_pot"
  exit 0
fi
cp "$work/all.pot" "$pot"
for po in po/*.po; do
  [ -e "$po" ] || continue
  msgmerge --quiet --update --backup=none --no-wrap "$po" "$pot"
done
echo "po: $pot has $(grep -c '^msgid ' "$pot") entries (the header among them)"
