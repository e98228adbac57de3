#!/usr/bin/env bash
# The installed AppStream metainfo is valid, points at the installed desktop entry and binary, and
# its newest release is the project's version.
# Usage: metainfo.sh <build dir> <config> <project version>
. "$(dirname "$0")/common.sh"
version=$3
require_tool appstreamcli appstream

prefix=$scratch/prefix
install_into "$prefix"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

element() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo" | head -n 1; }
[ "$(element id)" = "$app_id" ] || fail "component id is '$(element id)', not $app_id"
launchable=$(element launchable)
[ -f "$prefix/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
binary=$(element binary)
[ -x "$prefix/bin/$binary" ] || fail "provided binary $binary is not installed in bin/"
newest=$(sed -n 's|.*<release [^>]*version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "newest release is '$newest' but the project version is $version"
echo "metainfo valid: id $app_id, release $newest"
