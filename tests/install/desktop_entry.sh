#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The menu entry validates, and points at what was installed with it: the
# game it starts, its icon, and the window class the game's window carries.
set -u
prefix=$1 id=$2 gamedir=$3
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate missing (desktop-file-utils)"; exit 77; }
entry=$prefix/share/applications/$id.desktop
failed=0
fail() { echo "$*"; failed=1; }

out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has hints: $out"

key() { sed -n "s/^$1=//p" "$entry"; }
# The full path, so that the game starts whatever the session's PATH.
[ "$(key Exec)" = "$(realpath -m "$prefix/$gamedir/moko-peririn")" ] || fail "Exec=$(key Exec) is not the installed game's full path"
[ -x "$(key Exec)" ] || fail "Exec=$(key Exec) is not executable"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(key Icon).png" ] || fail "Icon=$(key Icon) is not an installed icon"
[ "$(key StartupWMClass)" = moko-peririn ] || fail "StartupWMClass=$(key StartupWMClass), the window's class is moko-peririn"
[ "$(key Categories)" = "Game;ArcadeGame;" ] || fail "Categories=$(key Categories)"
# Every text in the languages the game speaks: English for any desktop, and
# the game's own Japanese for a Japanese one.
for field in Name GenericName Comment Keywords; do
    [ -n "$(key "$field")" ] || fail "no $field"
    [ -n "$(key "$field\\[ja\\]")" ] || fail "no $field[ja]"
done
[ "$(key Name)" = "Moko-Peririn" ] || fail "Name=$(key Name), not the English-readable name"
[ "$(key 'Name\[ja\]')" = "もこ-ぺりりん" ] || fail "Name[ja]=$(key 'Name\[ja\]')"
exit $failed
