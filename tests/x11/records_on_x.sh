#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The records on a real X server, in Japanese and in English: a game played
# to its end (the time runs out after some 50 s), its box closed, and the
# place it took shown right of the treetop, covering nothing; the Records
# window opened from the context menu lists it, as --records does. With
# MOKO_SHOTS=DIR the pictures are kept there.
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

# records_window: opens Records from the context menu (the entry before
# Keys, the last) and sets shown to its window.
records_window() {
    local title=$1
    xdotool mousemove --sync $((left + origin_x + 60 * zoom)) $((top + origin_y + 200 * zoom)) click 3
    wait_for "$patience" menu_open || fail "no menu on a right click"
    xdotool key Up Up Return
    shown=
    wait_for "$patience" eval 'shown=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1); [ -n "$shown" ]' ||
        fail "no $title window from the menu's entry before the last"
    sleep 0.5
}

declare -A line_look records_look
play() {
    local name=$1 records_title=$2 seconds_word=$3
    shift 3
    unset LANGUAGE LC_ALL LC_MESSAGES LANG
    export "$@"
    xdotool mousemove 0 0
    launch
    sleep 1
    # The free space right of the treetop, and START and 遊び方, before any game.
    bare 182 34 76 72 || fail "$name: the free space right of the treetop is not bare at the title"
    local buttons_before
    buttons_before=$(scene_look 200 208 57 58)
    records_window "$records_title"
    local empty
    empty=$(window_look "$shown" "$name-records-empty")
    xdotool key Escape
    wait_for "$patience" eval '! xwininfo -id "$shown" >/dev/null 2>&1 || ! xwininfo -id "$shown" | grep -q IsViewable' ||
        fail "$name: Escape did not close the Records window"

    click_start
    wait_for_game_over
    echo "$name: GAME OVER after $(($(now_ms) - since)) ms"
    xdotool windowactivate --sync "$box" key Return
    wait_for "$patience" bash -c "! xdotool search --all --onlyvisible --pid $pid --name '^GAME OVER\$' >/dev/null 2>&1" ||
        fail "$name: the GAME OVER box did not close"
    wait_for "$patience" eval '! bare 182 34 76 72' || fail "$name: no record shown right of the treetop after the box"
    sleep 0.3
    xdotool mousemove 0 0
    sleep 0.3
    line_look[$name]=$(window_look "$wid" "$name-record-line")
    [ "$(scene_look 200 208 57 58)" = "$buttons_before" ] || fail "$name: START or the help button looks different after the game"
    shows pig 104 200 || fail "$name: the pig is covered after the game"

    records_window "$records_title"
    records_look[$name]=$(window_look "$shown" "$name-records")
    [ "${records_look[$name]}" != "$empty" ] || fail "$name: the Records window looks as it did before the game"
    xdotool key Escape
    sleep 0.5
    close_request
    gone_within 5000 "$name"

    # --records lists the same game: first place, no climb, 1001 ticks.
    local printed
    printed=$("$game" --records)
    [ -n "${MOKO_SHOTS:-}" ] && printf '%s\n' "$printed" >"$MOKO_SHOTS/$name-records.txt"
    grep -qP "^1\t0\t50\.05 $seconds_word\t" <<<"$printed" || fail "$name: --records does not list the game: $printed"
    echo "$name: the record shown, in Records and in --records"
    rm -rf "$XDG_DATA_HOME"
}

play ja 記録 秒 LANG=C.UTF-8
play en Records s LANG=en_US.UTF-8
[ "${line_look[ja]}" != "${line_look[en]}" ] || fail "the record line is not in English under en_US"
[ "${records_look[ja]}" != "${records_look[en]}" ] || fail "the Records window is not in English under en_US"
echo "the record of a game shown after its box and listed in Records, in Japanese and in English"
