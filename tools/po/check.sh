#!/usr/bin/env bash
# Fails when po/tarnavel-umbrane.pot is not what the sources and layouts give (run
# tools/po/update.sh), or when a language's .po lacks a translation of a text (missing, empty or
# fuzzy) or translates a pattern with other placeholders than its English one.
set -euo pipefail
cd "$(dirname "$0")/../.."

pot=po/tarnavel-umbrane.pot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

tools/po/update.sh --pot "$work/now.pot"
if ! cmp -s "$work/now.pot" "$pot"; then
  echo "po: $pot is stale: run tools/po/update.sh, then translate what it leaves open"
  diff -u "$pot" "$work/now.pot" | grep '^[-+]msgid' | head -20 || true
  status=1
fi

for po in po/*.po; do
  # Every text of the template, translated and not fuzzy (msgcmp counts both as missing).
  if ! msgcmp "$po" "$pot" 2>"$work/missing"; then
    echo "po: $po lacks translations:"
    sed 's/^/  /' "$work/missing" | head -40
    status=1
  fi
  # The placeholders of each pattern (%s, %d, %1$s ...) and the header.
  if ! msgfmt --check -o /dev/null "$po" 2>"$work/format"; then
    echo "po: $po has wrong placeholders or a broken header:"
    sed 's/^/  /' "$work/format" | head -40
    status=1
  fi
done
exit "$status"
