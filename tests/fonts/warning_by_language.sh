#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# With no Japanese face installed, the game warns only where it shows
# Japanese: once, in Japanese or its own words; the English game draws all
# its text and says nothing. Run with a font configuration of DejaVu alone.
set -u
game=$1
failed=0
while IFS='|' read -r locale wanted; do
    errors=$(env -u LANGUAGE -u LC_MESSAGES LC_ALL=$locale LANG=$locale QT_QPA_PLATFORM=offscreen \
        timeout 2 "$game" 2>&1 >/dev/null)
    count=$(grep -c 'fonts-ipafont-gothic' <<<"$errors")
    case $wanted in
        none) [ "$count" -eq 0 ] ;;
        ja) [ "$count" -eq 1 ] && grep -q 'フォント' <<<"$errors" ;;
        own) [ "$count" -eq 1 ] && grep -q "no installed font can draw the game's Japanese text" <<<"$errors" ;;
    esac || { echo "$locale: wanted $wanted, said:"; echo "$errors"; failed=1; }
done <<'CASES'
en_US.UTF-8|none
ja_JP.UTF-8|ja
C.UTF-8|own
CASES
exit $failed
