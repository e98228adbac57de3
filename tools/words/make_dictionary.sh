#!/bin/sh
# Regenerates data/dictionary.txt, the game's word list, from Debian's small
# American English list (package wamerican-small).
#
# Kept: lower-case words of 3 to 10 letters a to z with a vowel (a e i o u y).
# Capitalised entries (proper nouns), possessives, accented words, Roman
# numerals, the entries in odd_entries.txt and the words in blocklist.txt go.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../../data"
source_list=/usr/share/dict/american-english-small

if [ ! -r "$source_list" ]; then
    echo "make_dictionary: $source_list is missing; install the Debian package wamerican-small" >&2
    exit 1
fi

# Byte-wise classes and sort order, whatever the caller's locale.
LC_ALL=C
export LC_ALL

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The word files without their comments and blank lines.
words_of() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$1"
}
words_of "$here/odd_entries.txt" > "$work/odd"
words_of "$here/blocklist.txt" > "$work/blocked"

# Roman numerals such as "xiv" or "clxii"; "mix" reads as one but is a word.
roman='^m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$'

mkdir -p "$data"
tr -d '\r' < "$source_list" |
    grep -E '^[a-z]{3,10}$' |
    grep '[aeiouy]' > "$work/plain" || true
{
    grep -Ev "$roman" "$work/plain" || true
    grep -Fx mix "$work/plain" || true
} |
    grep -vxF -f "$work/odd" |
    grep -vxF -f "$work/blocked" |
    sort -u > "$work/dictionary.txt"
mv "$work/dictionary.txt" "$data/dictionary.txt"

# Every level needs words of its length.
awk '{ n[length($0)]++ } END { for (l = 3; l <= 10; l++) printf "%d letters: %d\n", l, n[l] }' "$data/dictionary.txt"
