#!/usr/bin/env bash
# The letter rules of the German, French and Spanish word lists (tools/words/letter_rules.awk):
# a table of word -> what the lists hold ("-": left out), then the words that fold to one, and
# the German names the generator drops.
#   letter_rules.sh <source dir>
set -euo pipefail
tools=$1/tools/words
export LC_ALL=C
fail() { echo "FAIL: $*"; failed=1; }
failed=0

rules() { awk -v language="$1" -f "$tools/letter_rules.awk"; }

# language  word  expected
cases="
de haus haus
de Haus haus
de Ärger ärger
de Übel übel
de Öfen öfen
de Straße -
de groß -
de Café -
de Señor -
de ABC -
de GmbH -
de bzw -
de Öl -
de Kindergarten -
de Kindergärten -
de Ehrenamt ehrenamt
de Zoo zoo
fr élève eleve
fr Noël -
fr noël noel
fr ça -
fr garçon garcon
fr cœur coeur
fr œuvre oeuvre
fr ex-æquo -
fr nævus naevus
fr île ile
fr maïs mais
fr hôtel hotel
fr où -
fr goût gout
fr capharnaüm capharnaum
fr ÿeuse yeuse
fr aujourd'hui -
fr peut-être -
fr jiú-jítsu -
fr Ångström -
fr angström -
fr paris paris
fr Paris -
fr apr. -
fr mp3 -
es niño niño
es año año
es ñu -
es pingüino pinguino
es árbol arbol
es canción cancion
es jamón jamon
es Madrid -
es mañana mañana
es piñata piñata
es pingüinos pinguinos
es crème -
es ç -
es abcdefghij abcdefghij
es abcdefghijk -
es bcd -
es ñññ -
"
checked=0
while read -r language word expected; do
  [ -n "$language" ] || continue
  got=$(printf '%s\n' "$word" | rules "$language")
  [ -n "$got" ] || got=-
  [ "$got" = "$expected" ] || fail "$language: \"$word\" gives \"$got\", expected \"$expected\""
  checked=$((checked + 1))
done <<<"$cases"

# Words that fold to one spelling give it once, in the order they came.
got=$(printf '%s\n' pêcher pécher pecher élève élevé | rules fr | tr '\n' ' ')
[ "$got" = "pecher eleve " ] || fail "fr: folded duplicates give \"$got\""
got=$(printf '%s\n' Würde würde wurde | rules de | tr '\n' ' ')
[ "$got" = "würde wurde " ] || fail "de: a lowered noun and its verb give \"$got\""
# ü is a letter of German and folds in Spanish and French.
got=$(printf '%s\n' pingüino | rules de)
[ "$got" = pingüino ] || fail "de: \"pingüino\" gives \"$got\""
# A language the rules do not know is an error, not an empty list.
if printf 'haus\n' | rules it >/dev/null 2>&1; then fail "an unknown language was accepted"; fi

# German names: an entry with a noun's forms, a compound's tail or an English word stays; a name
# spelled alike in three other languages' lists goes.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' Anna Annas Frau Frauen Musik Popmusik Pop Hotel Hotels Boston Augen Auge Tisch laufen |
  sort >"$work/german"
printf '%s\n' hotel taxi >"$work/english"
printf '%s\n' anna anna anna boston boston boston frau frau frau musik musik musik hotel hotel hotel \
  augen augen augen tisch tisch >"$work/others"
got=$(awk -f "$tools/german_names.awk" "$work/german" "$work/english" "$work/others" | sort | tr '\n' ' ')
[ "$got" = "Anna Boston " ] || fail "german_names.awk takes \"$got\" for names, expected \"Anna Boston \""

[ "$failed" = 0 ] || exit 1
echo "letter rules: $checked words of the table and the folded, lowered and named cases as expected"
