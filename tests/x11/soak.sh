#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# A minute of random keys and clicks on the real game. Once a second it reads
# the game's resident memory and pings its window the way a window manager
# does. Memory is flat when the largest reading of the last third of the
# minute is no more than 2 MiB above the largest of the first third; the game
# is responsive when every ping is answered within half a second. Closing it
# at the end must still take under a second.
# Before the minute, every part of the game is shown once (a game to its
# GAME OVER box, the help panel, the help window), so that what is built once, on first use,
# is not taken for growth.
#   bash tools/x-session.sh bash soak.sh PATH_TO_GAME PATH_TO_PICTURES PATH_TO_WM_PING [SECONDS]
set -u
game=${1:?usage: soak.sh PATH_TO_GAME PATH_TO_PICTURES PATH_TO_WM_PING [SECONDS]}
pictures=${2:?}
wm_ping=${3:?}
seconds=${4:-60}
source "$(dirname "$0")/x_game.sh"

keys=(Left Up Right Down Left Up Right Down space Return Escape Tab a 1 F1 shift+Left ctrl+Up)
launch
click_start
since=$(now_ms)
until xdotool search --all --onlyvisible --pid "$pid" --name '^GAME OVER$' >/dev/null 2>&1; do
    [ $(($(now_ms) - since)) -lt 120000 ] || fail "no GAME OVER box after 120 s"
    sleep 0.5
done
xdotool key Return
wait_for "$patience" eval '! bare 200 240 57 25' || fail "the GAME OVER box did not close on Return"
click_aso
wait_for "$patience" bare 200 208 57 25 || fail "the help panel did not open"
click_back
xdotool key F1
wait_for 5 eval 'xdotool search --all --onlyvisible --pid "$pid" --name "^(ヘルプ|Help)\$" >/dev/null 2>&1' || fail "F1 did not open the help"
xdotool key Escape
wait_for 5 eval '! xdotool search --all --onlyvisible --pid "$pid" --name "^(ヘルプ|Help)\$" >/dev/null 2>&1' || fail "Escape did not close the help"
echo "shown once before the soak: a game to its GAME OVER box, the help panel, the help window"

rss=() pings=()
started=$(now_ms)
next=$started
actions=0
while [ $(($(now_ms) - started)) -lt $((seconds * 1000)) ]; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended during the soak"
    if [ $((RANDOM % 10)) -lt 6 ]; then
        xdotool key "${keys[RANDOM % ${#keys[@]}]}"
    else
        click $((RANDOM % 261)) $((RANDOM % 275))
    fi
    actions=$((actions + 1))
    if [ "$(now_ms)" -ge "$next" ]; then
        rss+=("$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")")
        ping=$("$wm_ping" "$wid" 500) || fail "the window did not answer a ping within 500 ms"
        pings+=("$ping")
        next=$((next + 1000))
    fi
    sleep 0.02
done
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")

third=$((${#rss[@]} / 3))
max() { printf '%s\n' "$@" | sort -n | tail -n 1; }
first=$(max "${rss[@]:0:third}")
last=$(max "${rss[@]: -third}")
slowest=$(max "${pings[@]}")
echo "$actions keys and clicks in ${seconds} s; ${#rss[@]} readings of resident memory"
echo "resident memory (KiB): first third up to $first, last third up to $last, peak $peak"
echo "readings: ${rss[*]}"
echo "ping round trips (ms): slowest $slowest of ${#pings[@]}"
[ $((last - first)) -le 2048 ] || fail "memory grew by $((last - first)) KiB from the first third to the last"

close_request
gone_within 1000 "closed after the soak"
