#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The game speaks the player's language from the locale's variables, as the
# desktop hands them over; its command line's help shows which. Qt reads the
# variables itself, so the locales need not be installed.
set -u
game=$1
failed=0
japanese='このヘルプを表示して終了します。'
english='Show this help and exit.'
while IFS='|' read -r settings wanted; do
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $settings "$game" --help 2>&1)
    case $wanted in
        ja) grep -qF "$japanese" <<<"$out" && ! grep -qF "$english" <<<"$out" ;;
        en) grep -qF "$english" <<<"$out" && grep -qF 'Moko-Peririn (moko-peririn)' <<<"$out" ;;
        # The terminal's lines are English then, Qt's words too; the windows keep Japanese.
        own) grep -qF "$english" <<<"$out" && grep -qF 'もこ-ぺりりん (moko-peririn)' <<<"$out" && grep -q '^Usage:' <<<"$out" ;;
    esac || { echo "$settings: not $wanted:"; echo "$out"; failed=1; }
done <<'CASES'
LANG=ja_JP.UTF-8|ja
LANG=C.UTF-8|own
LANG=POSIX|own
LANG=en_US.UTF-8|en
LANG=de_DE.UTF-8|en
LANG=ja_JP.UTF-8 LC_ALL=en_GB.UTF-8|en
LANG=fr_FR.UTF-8 LANGUAGE=fr:ja|ja
LANG=ja_JP.UTF-8 LC_MESSAGES=de_DE.UTF-8|en
LANG=xx_YY.UTF-8|en
LANG=ja_JP.UTF-8 LC_ALL=zz_ZZ.BOGUS|en
LANG=C.UTF-8 LANGUAGE=en|own
CASES
# Qt's own words come in the same language.
out=$(env -u LANGUAGE -u LC_ALL LANG=ja_JP.UTF-8 "$game" --help 2>&1)
grep -q '^Usage:' <<<"$out" && { echo "Qt's own words are not Japanese:"; echo "$out"; failed=1; }
exit $failed
