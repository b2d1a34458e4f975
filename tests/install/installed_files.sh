#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Installs the build into a fresh prefix and checks that exactly the game's
# own files land there: nothing missing, nothing else touched.
set -eu
build=$1 prefix=$2 id=$3 gamedir=$4
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$(sort <<LIST
$gamedir/moko-peririn
share/applications/$id.desktop
share/doc/moko-peririn/changelog.gz
share/doc/moko-peririn/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/22x22/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/man/man6/moko-peririn.6.gz
share/metainfo/$id.metainfo.xml
LIST
)
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
    echo "installed files differ from the game's own:"
    diff <(echo "$expected") <(echo "$actual")
    exit 1
fi
[ -x "$prefix/$gamedir/moko-peririn" ] || { echo "the game is not executable"; exit 1; }
echo "installed: $(echo "$actual" | wc -l) files"
