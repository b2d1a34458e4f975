#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's window on screens of several sizes, as a new player meets it on
# a real X server: the zoom of the first start, a window that never grows past
# the screen (a drag of the frame, a size asked by another program, a size kept
# on a larger screen), F11 and Escape, and the context menu opened mid-game.
#   bash tools/x-session.sh bash desktop_on_x.sh PATH_TO_GAME PATH_TO_PICTURES FIRST_ZOOM LARGEST_ZOOM [full]
# FIRST_ZOOM and LARGEST_ZOOM are what the session's screen (MOKO_X_SCREEN)
# must give; "full" plays the longer checks too.
set -u
game=${1:?usage: desktop_on_x.sh GAME PICTURES FIRST_ZOOM LARGEST_ZOOM [full]}
pictures=${2:?}
first=${3:?}
largest=${4:?}
full=${5:-}
source "$(dirname "$0")/x_game.sh"

screen_w=$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[1]}')
screen_h=$(xdpyinfo | awk '/dimensions:/ {split($2, s, "x"); print s[2]}')

# The window with its frame, as "W H".
framed() {
    local w h fl fr ft fb
    read -r w h <<<"$(inside)"
    read -r fl fr ft fb < <(xprop -id "$wid" _NET_FRAME_EXTENTS | awk -F' = ' '{gsub(",", ""); print $2}')
    echo "$((w + fl + fr)) $((h + ft + fb))"
}
fits() { local w h; read -r w h <<<"$(framed)"; [ "$w" -le "$screen_w" ] && [ "$h" -le "$screen_h" ]; }
# The window with its frame lies on the screen, or comes back onto it once
# the drag or the resize settles.
on_screen() { # on_screen WHAT
    wait_for "$patience" fits || fail "$1: the window with its frame is $(framed), past the $screen_w x $screen_h screen"
    echo "$1: $(inside) inside, on the $screen_w x $screen_h screen"
}
inside() { xwininfo -id "$wid" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w " " h}'; }

launch
[ "$zoom" -eq "$first" ] || fail "the first start is at ${zoom}x, not ${first}x"
echo "first start: ${zoom}x"
# Asked by another program for the whole screen, the plain window comes to
# the largest zoom that fits with its frame, the menu's largest.
xdotool windowsize "$wid" "$screen_w" "$screen_h" 2>/dev/null
wait_for "$patience" eval '[ "$(inside)" = "$((261 * largest)) $((275 * largest))" ]' ||
    fail "asked for the whole screen, the window is $(inside), not ${largest}x"
echo "largest: ${largest}x"
[ -n "$full" ] || { kill "$pid"; wait "$pid" 2>/dev/null; pid=; exit 0; }

# Asked by another program for a size past the screen.
xdotool windowsize --sync "$wid" $((screen_w - 20)) $((screen_h - 30)) 2>/dev/null
on_screen "windowsize past the screen"
# A drag of the frame (Alt and the right button, openbox's own) far past the corner.
read -r w h <<<"$(inside)"
xdotool mousemove --sync $((left + w / 2)) $((top + h / 2)) keydown alt mousedown 3
for step in 1 2 3 4 5 6; do
    xdotool mousemove --sync $((left + w / 2 + step * screen_w / 4)) $((top + h / 2 + step * screen_h / 4))
done
xdotool mouseup 3 keyup alt
on_screen "a drag past the corner"

# F11 into full screen and out; Escape out.
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
read -r before_w before_h <<<"$(inside)"
xdotool key F11
wait_for "$patience" bash -c "[ \"\$(xwininfo -id $wid | awk '/Width:/ {print \$NF}')\" = $screen_w ]" ||
    fail "F11 did not put the window in full screen"
xdotool key F11
wait_for "$patience" bash -c "[ \"\$(xwininfo -id $wid | awk '/Width:/ {print \$NF}')\" = $before_w ]" ||
    fail "F11 did not bring the window back from full screen"
xdotool key F11
wait_for "$patience" bash -c "[ \"\$(xwininfo -id $wid | awk '/Width:/ {print \$NF}')\" = $screen_w ]" || fail "F11 again"
xdotool key Escape
wait_for "$patience" bash -c "[ \"\$(xwininfo -id $wid | awk '/Width:/ {print \$NF}')\" = $before_w ]" ||
    fail "Escape did not leave full screen"
echo "F11 and Escape: full screen and back to $before_w x $before_h"

# A size kept on a larger screen opens within this one.
kill "$pid"; wait "$pid" 2>/dev/null; pid=
printf 'width=%d\nheight=%d\nstate=normal\n' $((261 * 9)) $((275 * 9)) >"$settings"
launch
on_screen "a kept 9x size"

# The menu opened mid-game: the label and the indicator stand still, and
# the arrows go to the menu, not to the rules.
launch_zoom=$zoom
xdotool windowactivate --sync "$wid" >/dev/null 2>&1
click_start
wait_for "$patience" bare 200 240 57 25 || fail "START is still there after a click on it"
label() { local x y w h; read -r x y w h <<<"$(at_zoom 184 112 73 25)"; import -window "$wid" -crop "${w}x${h}+$x+$y" +repage -depth 8 rgb:- 2>/dev/null | md5sum; }
# One right answer first: the pig up a step, where a wrong key would slide it down.
for _ in $(seq 20); do
    answer=$(wait_for "$patience" arrow) || fail "no arrow within $patience s"
    xdotool key "$answer"
    # Up a step, or the arrow gone without it (late on a slow machine).
    wait_for "$patience" eval 'shows pig 104 190 || [ "$(arrow)" != "$answer" ]'
    shows pig 104 190 && break
done
shows pig 104 190 || fail "twenty answers did not climb"
xdotool mousemove --sync $((left + origin_x + 30 * zoom)) $((top + origin_y + 30 * zoom)) click 3
wait_for "$patience" menu_open || fail "no menu on a right click"
menu_shot=$(label)
for key in Down Right Left Up Down; do xdotool key "$key"; sleep 0.3; done
sleep 1.5
[ "$(label)" = "$menu_shot" ] || fail "the time label ran on while the menu was open"
xdotool key Escape
wait_for "$patience" eval '! menu_open' || fail "Escape did not close the menu"
# Dimmed while paused; the pig is where the right answer left it.
shows pig 104 190 || fail "an arrow pressed in the menu reached the rules"
wait_for "$patience" eval '[ "$(label)" != "$menu_shot" ]' || fail "the time label did not run on once the menu closed"
echo "menu mid-game at ${launch_zoom}x: the label stood still, the arrows stayed in the menu"
kill "$pid"; wait "$pid" 2>/dev/null; pid=
echo "PASS"
