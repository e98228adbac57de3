#!/usr/bin/env bash
# The word files in data/ (English, and de/, fr/, es/) are what tools/words/make_words.sh makes from
# its pinned sources, byte for byte: it runs the generator into a temporary folder and compares.
#   words_generator.sh <source dir>
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$source_dir/tools/words/make_words.sh" "$work/made" >"$work/report" 2>&1 ||
  { cat "$work/report"; fail "the generator failed"; }
files=(dictionary.txt accepted.txt meanings.txt licences/LICENSE-SCOWL.txt licences/LICENSE-WordNet.txt
       de/dictionary.txt de/accepted.txt fr/dictionary.txt fr/accepted.txt es/dictionary.txt es/accepted.txt
       licences/LICENSE-wngerman.txt licences/LICENSE-wfrench.txt licences/LICENSE-wspanish.txt
       licences/LICENSE-GPL-2.txt licences/LICENSE-most-common-words.txt)
for f in "${files[@]}"; do
  [ -s "$work/made/$f" ] || fail "the generator made no $f"
  cmp -s "$source_dir/data/$f" "$work/made/$f" ||
    { diff "$source_dir/data/$f" "$work/made/$f" | head -n 20 || true; fail "data/$f differs from what the generator makes (< committed, > made)"; }
done
# Nothing else: a file the generator no longer makes would linger in data/.
made=$(cd "$work/made" && find . -type f | sort | sed 's|^\./||')
[ "$made" = "$(printf '%s\n' "${files[@]}" | sort)" ] || fail "the generator made other files: $made"
echo "the generator makes data/'s ${#files[@]} word files again, byte for byte"
tail -n 1 "$work/report"
