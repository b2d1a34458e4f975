#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's own CPU time over a stretch of play on a real X server: START is
# clicked, an arrow key goes in every 400 ms, and the process's user + system
# time over SECONDS of play is given as a share of one core. A game lasts 51 s
# unless a climb refills the clock, so the default stays inside one game.
# The floor of it is a bare Qt window that only runs the game's clock. With
# ZOOM the game plays at that zoom (from a kept window size, in a settings
# folder of the benchmark's own) and the floor is given --zoom ZOOM.
#   bash tools/x-session.sh bash bench/play_cpu.sh build/moko-peririn [SECONDS] [ZOOM]
#   bash tools/x-session.sh bash bench/play_cpu.sh "build/bench/floor --tick" [SECONDS] [ZOOM]
set -eu
read -r -a game <<<"$1"
seconds=${2:-45}
zoom=${3:-1}
: "${XDG_RUNTIME_DIR:=$(mktemp -d)}"
export XDG_RUNTIME_DIR
# The game in its own Japanese whatever the locale: its window is found by its title.
export LANGUAGE= LC_ALL=C.UTF-8
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
mkdir -p "$XDG_CONFIG_HOME/moko-peririn"
printf 'width=%d\nheight=%d\nstate=normal\n' $((261 * zoom)) $((275 * zoom)) \
    >"$XDG_CONFIG_HOME/moko-peririn/moko-peririn.ini"
[[ "${game[0]}" == */floor ]] && game+=(--zoom "$zoom")

"${game[@]}" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 1
# START sits at (200, 240), 57 x 25, in the scene at zoom 1.
xdotool mousemove --window "$window" $((228 * zoom)) $((252 * zoom)) click 1
sleep 0.2

# Nanoseconds on a CPU, summed over the game's threads (none starts or ends in
# play; their number is checked).
cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
threads() { ls /proc/"$pid"/task | wc -l; }
threads_before=$(threads)
for task in /proc/"$pid"/task/*; do echo "$(cat "$task/comm")"; done | paste -sd ' ' >&2
before=$(cpu)
start=$(date +%s.%N)
keys=(Left Up Right Down)
end=$(echo "$start + $seconds" | bc)
while [ "$(echo "$(date +%s.%N) < $end" | bc)" = 1 ]; do
    xdotool key --window "$window" "${keys[RANDOM % 4]}"
    sleep 0.4
done
after=$(cpu)
elapsed=$(echo "$(date +%s.%N) - $start" | bc)
[ "$(threads)" = "$threads_before" ] || echo "play: threads changed from $threads_before to $(threads); figure not exact" >&2
echo "play: $(echo "scale=3; ($after - $before) / 10000000 / $elapsed" | bc) % of a core" \
     "($(( (after - before) / 1000000 )) ms of CPU in ${elapsed%.*} s, $(threads) threads)"
wmctrl -i -c "$window"
wait "$pid"
rm -rf "$XDG_CONFIG_HOME"
