#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The real game on a real X server with a window manager, played with real
# keys and clicks: its window, START and the arrow keys, the help panel, and
# the ways it can be ended — the window manager's close request at every
# stage of a game (within a second, status 0), and another program
# destroying its window. It plays at the zoom the window comes up at (see
# x_game.sh); MOKO_TEST_ZOOM=N, when set, must be the zoom it comes up at.
#   bash tools/x-session.sh bash game_on_x.sh PATH_TO_GAME PATH_TO_PICTURES
set -u
game=${1:?usage: game_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
pictures=${2:?usage: game_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
source "$(dirname "$0")/x_game.sh"

# Where the pig stands on the trunk (40 to 200, a step of 10), the likely places first.
pig_at() {
    local y
    for y in "$@" 200 190 180 170 160 150 140 130 120 110 100 90 80 70 60 50 40; do
        shows pig 104 "$y" && { echo "$y"; return 0; }
    done
    return 1
}
# Waits for the next arrow and presses its key; follows the pig to where that
# left it (up a step, or down one when the key came late on a busy machine).
pig=200
climb() {
    local key= limit=$(($(now_ms) + patience * 1000)) up down
    until key=$(arrow); do
        [ "$(now_ms)" -lt "$limit" ] || fail "no arrow within $patience s of play"
    done
    xdotool key "$key"
    up=$((pig - 10)) down=$((pig + 10 > 200 ? 200 : pig + 10))
    [ "$up" -le 40 ] && { pig=$up; return; }  # over the top: the next tick slides it down
    # Moved, or the arrow gone without moving it (a late key at the foot).
    wait_for "$patience" eval '! shows pig 104 $pig || [ "$(arrow)" != "$key" ]'
    local at
    at=$(wait_for 5 pig_at "$up" "$down") || fail "the pig is nowhere on the trunk after $key"
    pig=$at
}

# The window as it comes up; closed at the title.
launch
[ "$width x $height" = "$((261 * zoom)) x $((275 * zoom))" ] || fail "the window is $width x $height"
[ -z "${MOKO_TEST_ZOOM:-}" ] || [ "$zoom" = "$MOKO_TEST_ZOOM" ] || fail "the window came up at zoom $zoom"
# The game's name, then where its menu is.
[ "$(xdotool getwindowname "$wid")" = "もこ-ぺりりん — メニュー: 右クリックか F10" ] ||
    fail "the window's title is $(xdotool getwindowname "$wid")"
shows circle_large 208 160 || fail "no large circle on the title"
bare 200 208 57 25 && fail "no 遊び方 button on the title"
echo "a $width x $height window (zoom $zoom) titled もこ-ぺりりん, the pig at the foot"
# The window manager is told the zoom's steps and the scene's aspect, and
# snaps a drag of the frame to a whole zoom; the size is kept for next time.
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "resize increment: 261 by 275" <<<"$hints" || fail "no zoom steps in the window's hints: $hints"
grep -q "minimum aspect ratio: 261/275" <<<"$hints" || fail "no aspect in the window's hints: $hints"
xdotool windowsize "$wid" 700 700
inside() { xwininfo -id "$wid" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h}'; }
wait_for "$patience" eval '[ "$(inside)" = 522x550 ]' || fail "a drag to 700 x 700 left the window at $(inside)"
echo "a drag to 700 x 700 snapped to 522 x 550"
close_request
gone_within 1000 "closed at the title"
grep -qx 'width=522' "$settings" && grep -qx 'height=550' "$settings" || fail "the size was not kept: $(cat "$settings" 2>&1)"
keep_zoom

# START, then the arrow keys: the right one lifts the pig, an early one drops it.
launch
click_start
wait_for "$patience" bare 200 240 57 25 || fail "START is still there after a click on it"
bare 200 208 57 25 || fail "遊び方 is still there after START"
until [ "$pig" -lt 200 ]; do climb; done
echo "the right arrow lifted the pig to $pig"
wait_for "$patience" eval '! arrow >/dev/null' || fail "the answered arrow stayed up"
xdotool key Down  # the arrow has just gone: too early
wait_for "$patience" shows pig 104 $((pig + 10)) || fail "a key before the arrow did not drop the pig"
pig=$((pig + 10))
echo "a key before the arrow dropped it to $pig"
close_request
gone_within 1000 "closed in play"

# The help panel covers the buttons; 戻る takes it away. Closed with it open.
launch
click_aso
wait_for "$patience" bare 200 208 57 25 || fail "the help panel did not cover 遊び方"
click_back
wait_for "$patience" eval '! bare 200 208 57 25' || fail "戻る did not close the help panel"
echo "遊び方 opens the help panel and 戻る closes it"
click_aso
wait_for "$patience" bare 200 208 57 25 || fail "the help panel did not open again"
close_request
gone_within 1000 "closed with the help panel open"

# Closed while the pig slides back down after a climb. The slide takes about
# half a second from the tick after the last key at full speed, five times
# that at --speed 20 (so that sixteen answers fit in the game's time on a busy
# machine too); closed a tenth of a second into it, the game must end well
# before the slide would have.
launch --speed 20
click_start
pig=200
while [ "$pig" -gt 40 ]; do climb; done
sleep 0.1
close_request
gone_within 350 "closed during a slide"

# Closed with the GAME OVER box open, 50 seconds into an idle game.
launch
click_start
wait_for_game_over
echo "the GAME OVER box came after $(($(now_ms) - since)) ms"
close_request
gone_within 1000 "closed with the GAME OVER box open"

# Another program destroys the window in play: the game ends with it.
launch
click_start
sleep 1
since=$(now_ms)
xdotool windowclose "$wid"
gone_within 1000 "window destroyed in play"
echo "all well"
