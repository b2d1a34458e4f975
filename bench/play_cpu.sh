#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's own CPU time over a stretch of play on a real X server: START is
# clicked, an arrow key goes in every 400 ms, and the process's user + system
# time over SECONDS of play is given as a share of one core. A game lasts 51 s
# unless a climb refills the clock, so the default stays inside one game.
#   bash tools/x-session.sh bench/play_cpu.sh build/moko-peririn [SECONDS]
set -eu
game=$1
seconds=${2:-45}
: "${XDG_RUNTIME_DIR:=$(mktemp -d)}"
export XDG_RUNTIME_DIR

"$game" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 1
# START sits at (200, 240), 57 x 25, in the window.
xdotool mousemove --window "$window" 228 252 click 1
sleep 0.2

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
keys=(Left Up Right Down)
end=$(echo "$start + $seconds" | bc)
while [ "$(echo "$(date +%s.%N) < $end" | bc)" = 1 ]; do
    xdotool key --window "$window" "${keys[RANDOM % 4]}"
    sleep 0.4
done
after=$(ticks)
elapsed=$(echo "$(date +%s.%N) - $start" | bc)
echo "play: $(echo "scale=3; ($after - $before) * 100 / $hz / $elapsed" | bc) % of a core" \
     "($((after - before)) clock ticks of ${hz} Hz in ${elapsed%.*} s)"
wmctrl -i -c "$window"
wait "$pid"
