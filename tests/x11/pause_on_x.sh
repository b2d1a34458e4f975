#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The player's moment on a real X server: the game pauses while another
# window is active or its own is minimised, and goes on when the player is
# back; its own GAME OVER box is not "away"; at --speed 50 the time label's
# second lasts twice as long; Escape closes the help page. Places in the
# window are given in the scene's own pixels, whatever the window's zoom.
#   bash tools/x-session.sh bash pause_on_x.sh PATH_TO_GAME PATH_TO_PICTURES
set -u
game=${1:?usage: pause_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
pictures=${2:?usage: pause_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
source "$(dirname "$0")/x_game.sh"

# The scene's place in the window: at a whole zoom, in the middle.
scene() {
    zoom=$((width / 261 < height / 275 ? width / 261 : height / 275))
    [ "$zoom" -ge 1 ] || zoom=1
    ox=$(((width - 261 * zoom) / 2)) oy=$(((height - 275 * zoom) / 2))
}
# scene_look X Y W H: what a rectangle of the scene looks like.
scene_look() {
    scene
    import -window "$wid" -crop "$(($3 * zoom))x$(($4 * zoom))+$((ox + $1 * zoom))+$((oy + $2 * zoom))" +repage \
        -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
whole_look() { import -window "$wid" -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32; }
label_look() { scene_look 184 112 73 25; }
# The scene's top left corner is bare background: dimmed, it is no longer cyan.
dimmed() {
    scene
    local pixel
    pixel=$(import -window "$wid" -crop "1x1+$((ox + 2))+$((oy + 2))" +repage -depth 8 rgb:- 2>/dev/null | od -An -tx1 | tr -d ' ')
    [ "$pixel" != 00ffff ]
}
# still SECONDS: the window shows the same all that while.
still() {
    local first
    first=$(whole_look)
    sleep "$1"
    [ "$(whole_look)" = "$first" ]
}
# At --speed 50 an arrow stays up 1.1 s with nothing else changing.
moving() { ! still 1.5; }
# The next change of the time label; prints the time it came.
label_turns() {
    local before limit=$(($(now_ms) + patience * 1000))
    before=$(label_look)
    while [ "$(label_look)" = "$before" ]; do
        [ "$(now_ms)" -lt "$limit" ] || fail "the time label did not change within $patience s"
    done
    now_ms
}
# How long the label's second lasts, in milliseconds, over three seconds.
label_second() {
    local first last
    first=$(label_turns)
    label_turns >/dev/null
    label_turns >/dev/null
    last=$(label_turns)
    echo $(((last - first) / 3))
}
start_game() {
    xdotool key Return  # START holds the keyboard on the title
    wait_for "$patience" moving || fail "START by Return did not start a game"
}

# Another window activated: the game stops, dimmed; back, it goes on.
launch --speed 50
[ "$(xdotool getwindowname "$wid")" = "もこ-ぺりりん (50 %) — メニュー: 右クリックか F10" ] || fail "the title at --speed 50 is $(xdotool getwindowname "$wid")"
start_game
xmessage -geometry -0-0 "elsewhere" &
other=$!
wait_for "$patience" eval 'xdotool search --pid $other --name . >/dev/null 2>&1' || fail "xmessage did not show"
xdotool windowactivate "$(xdotool search --pid $other --name . | head -n 1)" 2>/dev/null
wait_for "$patience" dimmed || fail "another window is active and the game is not dimmed"
still 2 || fail "the game goes on while another window is active"
echo "another window active: the game stops, dimmed"
xdotool windowactivate "$wid"
wait_for "$patience" eval '! dimmed' || fail "back at the game and it is still dimmed"
back=$(whole_look)
wait_for "$patience" eval '[ "$(whole_look)" != "$back" ]' || fail "back at the game and it does not go on"
echo "back at the game: it goes on"
kill $other 2>/dev/null

# Minimised for 5 s, just after the label turned: back, it shows the same
# second. A label's second lasts 2 s at this speed, so the turn, the
# minimising, the return and the look must together take less: on a machine
# too busy for that, the round tells nothing and is played again.
hidden() { xprop -id "$wid" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN; }
minimised_round() {
    local turned seen away back now looked
    turned=$(label_turns)
    seen=$(label_look)
    xdotool windowminimize "$wid"
    wait_for "$patience" hidden || fail "the window was not minimised"
    away=$(now_ms)
    sleep 5
    back=$(now_ms)
    xdotool windowactivate "$wid"
    wait_for "$patience" eval '! dimmed' || fail "restored and still dimmed"
    now=$(label_look)
    looked=$(now_ms)
    [ $((away - turned + looked - back)) -lt 1800 ] || return 2
    [ "$now" = "$seen" ] || fail "the time label ran on while the window was minimised"
    wait_for "$patience" eval '[ "$(label_look)" != "$seen" ]' || fail "restored and the time label does not go on"
}
for round in 1 2 3 4 5; do
    minimised_round && break
    [ "$round" -lt 5 ] || fail "five rounds of minimising were each too slow to tell anything"
done
echo "minimised 5 s: the label stood still, and goes on when restored"
close_request
gone_within 1000 "closed at --speed 50"

# The label's second at full speed and at half speed.
launch
start_game
full=$(label_second)
echo "at 100 % the label's second lasts $full ms"
# Left alone the game ends with GAME OVER: the box is the game's own, the
# window is not dimmed while it is up, and OK brings the title back.
wait_for_game_over
sleep 1
dimmed && fail "the GAME OVER box counts as away: the game is dimmed behind it"
xdotool windowactivate --sync "$box" key Return
wait_for "$patience" eval '! xwininfo -id $box >/dev/null 2>&1 || ! xwininfo -id $box | grep -q IsViewable' ||
    fail "the GAME OVER box does not close with Return"
sleep 0.5
dimmed && fail "back at the title after GAME OVER, and dimmed"
echo "the GAME OVER box is not away, and Return closes it"
close_request
gone_within 1000 "closed at full speed"

launch --speed 50
start_game
half=$(label_second)
echo "at 50 % the label's second lasts $half ms"
# Timed against the wall clock, so held to it only on a quiet machine.
[ $((half * 10)) -ge $((full * 17)) ] && [ $((half * 10)) -le $((full * 23)) ] || ! quiet ||
    fail "at 50 % the label's second lasts $half ms, at 100 % $full ms: not twice as long"
close_request
gone_within 1000 "closed at --speed 50"

# Escape on the help page goes back, to the title as it was.
# The page covers the time label and the indicator. (The buttons are left out:
# they show which holds the keyboard once it has been used.)
launch
title=$(scene_look 184 112 73 80)
xdotool key Tab space  # 遊び方
wait_for "$patience" eval '[ "$(scene_look 184 112 73 80)" != "$title" ]' || fail "Tab and Space did not open the help page"
sleep 0.3
xdotool key Escape
wait_for "$patience" eval '[ "$(scene_look 184 112 73 80)" = "$title" ]' || fail "Escape did not close the help page"
echo "Escape closes the help page"
close_request
gone_within 1000 "closed at the title"
echo "all well"
