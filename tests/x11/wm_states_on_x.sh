#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Maximise and full screen, asked of the window manager (as its title bar's
# button or a desktop's key does, here by wmctrl) or by F11: maximised fills
# the work area and full screen the screen, with the scene at the largest
# whole zoom in the middle; F11 from maximised and back is maximised again;
# back to the plain window, it has its size and its place.
#   MOKO_X_WM=WM bash tools/x-session.sh bash wm_states_on_x.sh PATH_TO_GAME PATH_TO_PICTURES
# Exits 77 (skipped) when the session's window manager is not the one asked.
set -u
game=${1:?usage: wm_states_on_x.sh GAME PICTURES}
pictures=${2:?}
source "$(dirname "$0")/x_game.sh"

wm=${MOKO_X_WM:-openbox}
check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
running=$(xprop -id "${check:-0}" _NET_WM_NAME 2>/dev/null | cut -d'"' -f2)
[ "${running,,}" = "${wm,,}" ] || { echo "SKIP: the session's window manager is '${running:-none}', not $wm"; exit 77; }

screen_w=$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1]}')
screen_h=$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[2]}')
read -r area_x area_y area_w area_h < <(xprop -root _NET_WORKAREA | awk -F' = ' '{gsub(",", ""); print $2}' | cut -d' ' -f1-4)

# X Y W H of the window's inside on the screen.
geometry() {
    xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
states() { xprop -id "$wid" _NET_WM_STATE; }
# The window with its frame covers the work area.
fills_work_area() {
    local x y w h fl fr ft fb
    read -r x y w h <<<"$(geometry)"
    read -r fl fr ft fb < <(xprop -id "$wid" _NET_FRAME_EXTENTS | awk -F' = ' '{gsub(",", ""); print $2}')
    [ $((x - fl)) = "$area_x" ] && [ $((y - ft)) = "$area_y" ] &&
        [ $((w + fl + fr)) = "$area_w" ] && [ $((h + ft + fb)) = "$area_h" ] && states | grep -q MAXIMIZED_VERT
}
fills_screen() { [ "$(geometry)" = "0 0 $screen_w $screen_h" ] && states | grep -q FULLSCREEN; }
at() { [ "$(geometry)" = "$1" ] && ! states | grep -q 'MAXIMIZED\|FULLSCREEN'; }
pixel() { import -window "$wid" -crop "1x1+$1+$2" +repage -depth 8 rgb:- 2>/dev/null | od -An -tx1 | tr -d ' '; }
# The scene at the largest whole zoom that fits, in the middle, on the
# frame's colour (the margins), once it is drawn at this size.
scene_fills() {
    local x y w h margin
    read -r x y w h <<<"$(geometry)"
    zoom=$((w / 261 < h / 275 ? w / 261 : h / 275))
    origin_x=$(((w - 261 * zoom) / 2)) origin_y=$(((h - 275 * zoom) / 2))
    looks_at_zoom
    shows pig 104 200 || return 1
    # A margin either side, of one colour, and not the scene's sky.
    margin=$(pixel 0 $((h / 2)))
    [ "$margin" != 00ffff ] && [ "$(pixel $((w - 1)) $((h / 2)))" = "$margin" ] &&
        [ "$(pixel $((origin_x - 1)) $((h / 2)))" = "$margin" ] && [ "$(pixel "$origin_x" $((origin_y + 2)))" = 00ffff ]
}
# until WHAT CONDITION...: waits for the window manager and the game (a minute
# at most: a loaded machine is slow, and a wrong state never comes).
until_so() {
    local what=$1
    shift
    wait_for 60 "$@" || fail "$what: the window is $(geometry) $(states | cut -d= -f2)"
    echo "$what: $(geometry)"
}

launch
plain=$(geometry)
echo "plain: $plain"

wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
until_so "maximised by the window manager" fills_work_area
until_so "maximised: the scene in the middle" scene_fills && echo "  at ${zoom}x"
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key F11
until_so "F11 from maximised" fills_screen
until_so "full screen: the scene in the middle" scene_fills && echo "  at ${zoom}x"
xdotool key F11
until_so "F11 again: maximised" fills_work_area
wmctrl -i -r "$wid" -b remove,maximized_vert,maximized_horz
until_so "back from maximised, where it was" at "$plain"

wmctrl -i -r "$wid" -b add,fullscreen
until_so "full screen by the window manager" fills_screen
until_so "full screen: the scene in the middle" scene_fills
wmctrl -i -r "$wid" -b remove,fullscreen
until_so "back from full screen, where it was" at "$plain"

xdotool windowactivate --sync "$wid" >/dev/null 2>&1
xdotool key F11
until_so "F11" fills_screen
xdotool key Escape
until_so "Escape, where it was" at "$plain"
close_request
echo "PASS"
