#!/usr/bin/env bash
# The installed AppStream metainfo passes the pedantic validation, has a developer and a content
# rating, names no web address (the project has no site for a home page or screenshots), points
# at the installed desktop entry and binary, and its newest release is the project's version,
# with a description, as every release has.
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
[ -n "$(element developer_name)" ] || fail "the metainfo has no <developer_name>"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no OARS content rating"
! grep -nE 'https?://' "$metainfo" || fail "the metainfo points at a web address the project does not provide"
releases=$(grep -c '<release ' "$metainfo")
described=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -c '<description>')
[ "$releases" -gt 0 ] && [ "$described" = "$releases" ] || fail "$described of $releases releases have a description"
newest=$(sed -n 's|.*<release [^>]*version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "newest release is '$newest' but the project version is $version"
echo "metainfo valid: id $app_id, release $newest"
