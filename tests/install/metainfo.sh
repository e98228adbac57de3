#!/usr/bin/env bash
# The installed AppStream metainfo passes the pedantic validation, has a developer, a home page, a
# content rating and a captioned screenshot, points at the installed desktop entry and binary, and
# its newest release is the project's version.
# Usage: metainfo.sh <build dir> <config> <project version>
. "$(dirname "$0")/common.sh"
version=$3
require_tool appstreamcli appstream

prefix=$scratch/prefix
install_into "$prefix"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
# Clean even for the pedantic checks: no error, warning, info or pedantic note at all.
report=$(appstreamcli validate --pedantic --no-net --explain "$metainfo" 2>&1) || { echo "$report"; fail "appstreamcli rejects $metainfo"; }
if grep -qE '^[EWIP]: ' <<<"$report"; then echo "$report"; fail "appstreamcli --pedantic has remarks on $metainfo"; fi

element() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo" | head -n 1; }
[ "$(element id)" = "$app_id" ] || fail "component id is '$(element id)', not $app_id"
launchable=$(element launchable)
[ -f "$prefix/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
binary=$(element binary)
[ -x "$prefix/bin/$binary" ] || fail "provided binary $binary is not installed in bin/"
# What a software centre shows besides the text.
for wanted in developer_name caption url; do
  [ -n "$(element "$wanted")" ] || fail "the metainfo has no <$wanted>"
done
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no OARS content rating"
grep -q '<screenshot type="default">' "$metainfo" || fail "the metainfo has no default screenshot"
newest=$(sed -n 's|.*<release [^>]*version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "newest release is '$newest' but the project version is $version"
echo "metainfo valid: id $app_id, release $newest"
