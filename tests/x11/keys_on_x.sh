#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Keys of the player's own on a real X server: W A S D chosen in the Keys
# window from the window's menu, kept over a restart, and the pig climbs
# with W when the up arrow shows.
#   bash tools/x-session.sh bash keys_on_x.sh PATH_TO_GAME PATH_TO_PICTURES
set -u
game=${1:?usage: keys_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
pictures=${2:?usage: keys_on_x.sh PATH_TO_GAME PATH_TO_PICTURES}
source "$(dirname "$0")/x_game.sh"

keys_window() { xdotool search --all --onlyvisible --pid "$pid" --name '^キー$' 2>/dev/null | head -n 1; }

launch
# キー… is the menu's sixth entry that can be chosen on the title (新しいゲーム,
# 速さ, 矢印の速さ, 音, 記録…, キー…; 一時停止 only in a game); in the Keys window
# the keyboard starts on Left's key, and four Tabs on reach W A S D.
xdotool mousemove --sync $((left + origin_x + 40 * zoom)) $((top + origin_y + 40 * zoom)) click 3
wait_for "$patience" menu_open || fail "no menu on a right click"
xdotool key Down Down Down Down Down Down Return
wait_for "$patience" eval '[ -n "$(keys_window)" ]' || fail "no Keys window from the menu's キー… entry"
xdotool key Tab Tab Tab Tab space Return
wait_for "$patience" eval '[ -z "$(keys_window)" ]' || fail "the Keys window did not close on Return"
echo "W A S D chosen in the Keys window"
close_request
gone_within 1000 "closed after choosing keys"
for kept in key.left=A key.up=W key.right=D key.down=S; do
    grep -qx "$kept" "$settings" || fail "$kept is not in the settings: $(cat "$settings" 2>&1)"
done

# The keys are kept: the next start climbs with W. At a fifth of the speed an
# arrow waits long enough for a busy machine's look and key, and the game's
# 51 s last 255 s, past the four minutes the tries may take.
launch --speed 20
click_start
wait_for "$patience" bare 200 240 57 25 || fail "START is still there after a click on it"
declare -A letter=([Left]=a [Up]=w [Right]=d [Down]=s)
pig=200 limit=$(($(now_ms) + 240000))
until [ -n "${climbed:-}" ]; do
    [ "$(now_ms)" -lt "$limit" ] || fail "no climb with W within 240 s"
    key=$(arrow) || continue
    up=$((pig - 10)) down=$((pig + 10 > 200 ? 200 : pig + 10))
    if [ "$up" -lt 50 ]; then
        # A step up from here is over the top, and the slide takes the pig
        # to the foot: W may take it; another arrow is let go by (a time-out
        # leaves the pig where it is).
        if [ "$key" != Up ]; then
            wait_for "$patience" eval '[ "$(arrow)" != "$key" ]' || fail "the $key arrow stayed up"
            continue
        fi
        xdotool key w
        wait_for "$patience" eval 'shows pig 104 199 || shows pig 104 $down' ||
            fail "the pig is neither at the foot nor at $down after w at the top"
        shows pig 104 "$down" && { pig=$down; continue; }
        pig=199 climbed=1
        break
    fi
    xdotool key "${letter[$key]}"
    # The pig painted up a step, or down one (where it was, at the foot,
    # once the arrow has gone without it climbing).
    wait_for "$patience" eval 'shows pig 104 $up || { [ $down != $pig ] && shows pig 104 $down; } || [ "$(arrow)" != "$key" ]'
    wait_for "$patience" eval 'shows pig 104 $up || shows pig 104 $down'
    if shows pig 104 "$up"; then
        pig=$up
        [ "$key" = Up ] && climbed=1
    elif shows pig 104 "$down"; then pig=$down
    else fail "the pig is neither at $up nor at $down after ${letter[$key]}"
    fi
done
echo "after a restart W climbed to $pig"
close_request
gone_within 1000 "closed in play"
