#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The records on a real X server, in Japanese and in English: the Records
# window opened from the context menu lists a game kept before, as --records
# does for a person and for a pipe; a game played to its end with no key
# (the time runs out after some 50 s) is kept in the file, and neither
# praised right of the treetop nor ranked. With MOKO_SHOTS=DIR the pictures
# are kept there.
#   bash tools/x-session.sh bash records_on_x.sh PATH_TO_GAME PATH_TO_PICTURES
set -u
game=${1:?usage: records_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
pictures=${2:?usage: records_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
source "$(dirname "$0")/x_game.sh"

# scene_look X Y W H: a part of the scene.
scene_look() {
    local x y w h
    read -r x y w h <<<"$(at_zoom "$@")"
    import -window "$wid" -crop "${w}x${h}+$x+$y" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}

# records_window: opens Records from the context menu on the title (its fifth
# entry that can be chosen there: 新しいゲーム, 速さ, 矢印の速さ, 音, 記録…) and sets
# shown to its window.
records_window() {
    local title=$1
    xdotool mousemove --sync $((left + origin_x + 60 * zoom)) $((top + origin_y + 200 * zoom)) click 3
    wait_for "$patience" menu_open || fail "no menu on a right click"
    xdotool key Down Down Down Down Down Return
    shown=
    wait_for "$patience" eval 'shown=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1); [ -n "$shown" ]' ||
        fail "no $title window from the menu's 記録… entry"
    sleep 0.5
}

declare -A records_look
kept_before='date=2026-12-13T22:15:45Z speed=100 score=3 time=187.35 right=50 wrong=2 early=1 late=0 median=402 fastest=311'
play() {
    local name=$1 records_title=$2 seconds_word=$3
    shift 3
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    export "$@"
    mkdir -p "$XDG_DATA_HOME/moko-peririn"
    printf '%s\r\n' "$kept_before" >"$XDG_DATA_HOME/moko-peririn/records.txt"  # from another system: CR LF
    xdotool mousemove 0 0
    launch
    sleep 1
    # The free space right of the treetop, and START and 遊び方, before any game.
    bare 182 34 76 72 || fail "$name: the free space right of the treetop is not bare at the title"
    local buttons_before
    buttons_before=$(scene_look 200 208 57 58)
    records_window "$records_title"
    records_look[$name]=$(settled_look "$shown" "$name-records")
    xdotool key Escape
    wait_for "$patience" eval '! xwininfo -id "$shown" >/dev/null 2>&1 || ! xwininfo -id "$shown" | grep -q IsViewable' ||
        fail "$name: Escape did not close the Records window"

    click_start
    wait_for_game_over
    echo "$name: GAME OVER after $(($(now_ms) - since)) ms"
    xdotool windowactivate --sync "$box" key Return
    wait_for "$patience" bash -c "! xdotool search --all --onlyvisible --pid $pid --name '^GAME OVER\$' >/dev/null 2>&1" ||
        fail "$name: the GAME OVER box did not close"
    # No key: no answer judged, and no time kept.
    wait_for "$patience" eval '[ "$(grep -c "score=0 time=50.05 right=0 wrong=0 early=0 late=0\$" "$XDG_DATA_HOME/moko-peririn/records.txt")" = 1 ]' ||
        fail "$name: the game was not kept: $(cat "$XDG_DATA_HOME/moko-peririn/records.txt")"
    # The Records window reads after the game's own reading, on the same
    # worker: once it has filled, the game's place is known.
    records_window "$records_title"
    [ "$(settled_look "$shown" "$name-records-after")" = "${records_look[$name]}" ] ||
        fail "$name: a game without a climb changed the Records window"
    xdotool key Escape
    sleep 0.5
    xdotool mousemove 0 0
    sleep 0.3
    bare 182 34 76 72 || fail "$name: a game without a climb was praised right of the treetop"
    [ "$(scene_look 200 208 57 58)" = "$buttons_before" ] || fail "$name: START or the help button looks different after the game"
    shows pig 104 200 || fail "$name: the pig is covered after the game"
    close_request
    gone_within 5000 "$name"

    # --records lists the game kept before, not the one without a climb:
    # tab-separated into a pipe, lined up in a terminal.
    local printed
    printed=$("$game" --records)
    [ -n "${MOKO_SHOTS:-}" ] && printf '%s\n' "$printed" >"$MOKO_SHOTS/$name-records.txt"
    [ "$printed" = "$(printf 'speed\tarrow\tplace\tscore\twon\tseconds\tdate\tright\twrong\tearly\tlate\tmedian_ms\tfastest_ms\n100\t100\t1\t3\t0\t187.35\t2026-12-13T22:15:45Z\t50\t2\t1\t0\t402\t311')" ] ||
        fail "$name: --records into a pipe printed: $printed"
    printed=$(script -qc "$game --records" /dev/null)
    grep -qP "^ +1  3 +187\.35 $seconds_word +402 ms  " <<<"$printed" || fail "$name: --records in a terminal printed: $printed"
    echo "$name: a game without a climb kept, not ranked; the game kept before in Records and in --records"
    rm -rf "$XDG_DATA_HOME"
}

play ja 記録 秒 LANG=C.UTF-8
play en Records s LANG=en_US.UTF-8
[ "${records_look[ja]}" != "${records_look[en]}" ] || fail "the Records window is not in English under en_US"
echo "the records shown in Records and in --records, a game without a climb not among them, in Japanese and in English"
