#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The software centre's entry validates strictly, carries the game's version
# as its release, and shows the screenshots that the README shows.
set -u
prefix=$1 id=$2 version=$3 readme=$4 homepage=$5
command -v appstreamcli >/dev/null || { echo "appstreamcli missing (appstream)"; exit 77; }
metainfo=$prefix/share/metainfo/$id.metainfo.xml
failed=0
fail() { echo "$*"; failed=1; }

appstreamcli validate --pedantic --no-net --explain "$metainfo" || fail "appstreamcli validate failed"

grep -q "<id>$id</id>" "$metainfo" || fail "the id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version"
# What a player needs to know before installing: the keyboard plays it, a pad
# does too, and where to report a fault.
xml=$(tr -d ' \n' <"$metainfo")
for wanted in '<supports><control>keyboard</control>' '<recommends><control>gamepad</control></recommends>' \
    "<urltype=\"bugtracker\">$homepage/issues</url>"; do
    grep -qF "$wanted" <<<"$xml" || fail "no $wanted"
done
for image in $(grep -o '](docs/[^)]*\.png)' "$readme" | sed 's/^](docs\///; s/)$//'); do
    grep -q "<image>[^<]*/docs/$image</image>" "$metainfo" || fail "the README's $image is not a screenshot"
done
exit $failed
