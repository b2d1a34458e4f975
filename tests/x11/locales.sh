#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game under several locales on a real X server: its title and its help
# page look exactly the same, pixel for pixel, under C.UTF-8 and under a
# Japanese locale (where fontconfig names the faces in Japanese) and with
# LANGUAGE=fr:ja; under English locales, and under one whose language the
# game does not speak, they are in English. With MOKO_SHOTS=DIR the pictures
# are kept there. Neither fontconfig nor Qt needs the locales installed.
#   bash tools/x-session.sh bash locales.sh PATH_TO_GAME PATH_TO_PICTURES
set -u
game=${1:?usage: locales.sh PATH_TO_GAME PATH_TO_PICTURES}
pictures=${2:?usage: locales.sh PATH_TO_GAME PATH_TO_PICTURES}
source "$(dirname "$0")/x_game.sh"

# pages NAME SETTINGS...: the title and the help page's looks under SETTINGS.
declare -A title help
pages() {
    local name=$1
    shift
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    export "$@"
    xdotool mousemove 0 0  # off the window: a button under the pointer is drawn lit
    launch
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    title[$name]=$(settled_look "$wid" "$name-title")
    click_aso
    help[$name]=$(settled_look "$wid" "$name-help")
    close_request
    gone_within 5000 "$name"
}

pages own LANG=C.UTF-8
pages ja LANG=ja_JP.UTF-8
pages fr_ja LANG=fr_FR.UTF-8 LANGUAGE=fr:ja
pages en LANG=en_US.UTF-8
pages en_GB LANG=ja_JP.UTF-8 LC_ALL=en_GB.UTF-8
pages de LANG=de_DE.UTF-8

for name in ja fr_ja; do
    [ "${title[$name]}" = "${title[own]}" ] || fail "$name: the title differs from C.UTF-8's"
    [ "${help[$name]}" = "${help[own]}" ] || fail "$name: the help page differs from C.UTF-8's"
done
for name in en_GB de; do
    [ "${title[$name]}" = "${title[en]}" ] || fail "$name: the title differs from en_US's"
    [ "${help[$name]}" = "${help[en]}" ] || fail "$name: the help page differs from en_US's"
done
[ "${help[en]}" != "${help[own]}" ] || fail "en: the help page is not in English"
[ "${title[en]}" != "${title[own]}" ] || fail "en: the title is not in English"
echo "the same under C.UTF-8, ja_JP.UTF-8 and LANGUAGE=fr:ja; English under en_US, en_GB and de_DE"
