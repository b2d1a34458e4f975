#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Whether a person can win: a whole game on a real X server at SPEED percent
# (and ARROW percent of it while an arrow is up, 100 unless told), played by
# reaction_player, which watches the window and answers each arrow a reaction
# time after it shows (MEAN ± SPREAD ms, 450 ± 50 unless told). Says the score
# the game ended with, how (won, CONGRATURATION!!, or GAME OVER) and in how
# much real time. With MOKO_PLAYED=FILE the player's own account is kept there.
#   bash tools/x-session.sh bash bench/reaction_win.sh build/moko-peririn build/bench/reaction_player SPEED [MEAN] [SPREAD] [ARROW]
set -u
usage='usage: reaction_win.sh GAME PLAYER SPEED [MEAN] [SPREAD] [ARROW]'
game=${1:?$usage}
player=${2:?$usage}
speed=${3:?$usage}
mean=${4:-450} spread=${5:-50} arrow=${6:-100}
pictures=$(cd "$(dirname "$0")/../screen/pictures" && pwd)
work=$(mktemp -d)
: "${XDG_RUNTIME_DIR:=$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Folders of the benchmark's own; the game's own words, whatever the locale.
export XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LANGUAGE= LC_ALL=C.UTF-8
pid= watcher=
cleanup() {
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$game" --speed "$speed" --arrow-speed "$arrow" 2>"$work/game.err" &
pid=$!
wid=$(xdotool search --sync --all --onlyvisible --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 2  # drawn, and the fonts settled
read -r width height < <(xwininfo -id "$wid" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
zoom=$((width / 261 < height / 275 ? width / 261 : height / 275))
x=$(((width - 261 * zoom) / 2 + 228 * zoom)) y=$(((height - 275 * zoom) / 2 + 252 * zoom))
xdotool mousemove --window "$wid" "$x" "$y" click 1  # START
started=$(date +%s%N)
"$player" "$wid" "$pictures" "$mean" "$spread" >"$work/played" 2>"$work/player.err" &
watcher=$!

box= title=
while [ -z "$box" ]; do
    sleep 0.2
    kill -0 "$pid" 2>/dev/null || { echo "the game ended by itself"; cat "$work/game.err"; exit 1; }
    for title in 'CONGRATURATION!!' 'GAME OVER'; do
        box=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null | head -n 1)
        [ -n "$box" ] && break
    done
done
seconds=$((($(date +%s%N) - started) / 1000000000))
minutes=$(printf '%d:%02d' $((seconds / 60)) $((seconds % 60)))
kill "$watcher"
wait "$watcher" 2>/dev/null
watcher=
score=$(grep -c '^climb' "$work/played")
arrows=$(grep -c '^arrow' "$work/played")
reactions=$(awk '/^key/ {print $4}' "$work/played" | sort -n)
median=$(sed -n "$(( ($(wc -l <<<"$reactions") + 1) / 2 ))p" <<<"$reactions")
echo "speed $speed %, arrow $arrow %: SCORE $score, $title, in $seconds s ($minutes); $arrows arrows answered after $((mean - spread)) to $((mean + spread)) ms (median $median); $(head -n 1 "$work/played")"
[ -n "${MOKO_PLAYED:-}" ] && cp "$work/played" "$MOKO_PLAYED"
[ -s "$work/player.err" ] && grep -v XDG_RUNTIME "$work/player.err" >&2
wmctrl -i -c "$wid"
wait "$pid"
pid=
[ "$title" = 'CONGRATURATION!!' ]
