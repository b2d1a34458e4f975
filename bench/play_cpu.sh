#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's own CPU time over a stretch of play on a real X server: START is
# clicked, an arrow key goes in every 400 ms, and the process's CPU time over
# SECONDS of play is given as a share of one core. A game lasts 51 s unless a
# climb refills the clock, so the default stays inside one game.
# The floor of it is a bare Qt window that only runs the game's clock. With
# ZOOM the game plays at that zoom (from a kept window size, in a settings
# folder of the benchmark's own) and the floor is given --zoom ZOOM.
# With PLAYER (build/bench/reaction_player) the keys are a person's instead:
# each arrow answered a reaction time after it shows (450 ± 50 ms), and no
# other key; the player's own CPU is its own process's, not counted.
#
# With PERF_RECORD=FILE, `perf record -g` samples the game over the stretch
# into FILE, for `perf report -i FILE --sort comm,dso`.
#
# The figure is the threads' own nanosecond clocks, given only when no thread
# started or ended meanwhile (one that ends takes its time with it); the whole
# process's clock in /proc/PID/stat (10 ms steps) and, where perf is allowed,
# `perf stat` on the same stretch are printed beside it.
#   bash tools/x-session.sh bash bench/play_cpu.sh build/moko-peririn [SECONDS] [ZOOM]
#   bash tools/x-session.sh bash bench/play_cpu.sh "build/bench/floor --tick" [SECONDS] [ZOOM]
#   bash tools/x-session.sh bash bench/play_cpu.sh build/moko-peririn 20 1 build/bench/reaction_player
set -eu
source "$(dirname "$0")/process_cpu.sh"
read -r -a game <<<"$1"
seconds=${2:-45}
zoom=${3:-1}
player=${4:-}
pictures=$(cd "$(dirname "$0")/../screen/pictures" && pwd)
own_game_folders "$zoom"
[[ "${game[0]}" == */floor ]] && game+=(--zoom "$zoom")

"${game[@]}" &
pid=$!
started+=("$pid")
window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 1
# START sits at (200, 240), 57 x 25, in the scene at zoom 1.
xdotool mousemove --window "$window" $((228 * zoom)) $((252 * zoom)) click 1
sleep 0.2

now() { date +%s.%N; }
perf_from=$(now)
perf_start "$pid"
if [ -n "${PERF_RECORD:-}" ]; then
    perf record -q -g -F 4999 -o "$PERF_RECORD" -p "$pid" 2>/dev/null &
    recorder=$!
fi
ids=$(thread_ids "$pid") names=$(thread_names "$pid")
ticks=$(whole_ticks "$pid") ns=$(threads_ns "$pid") switches=$(threads_switches "$pid")
table=$(threads_table "$pid")
start=$(now)
end=$(echo "$start + $seconds" | bc)
keys=(Left Up Right Down)
changed=
if [ -n "$player" ]; then
    "$player" "$window" "$pictures" 450 50 >/dev/null 2>&1 &
    started+=("$!")
fi
while [ "$(echo "$(now) < $end" | bc)" = 1 ]; do
    [ -n "$player" ] || xdotool key --window "$window" "${keys[RANDOM % 4]}"
    sleep 0.4
    [ "$(thread_ids "$pid")" = "$ids" ] || changed="$changed [$(thread_ids "$pid")]"
done
ns=$(( $(threads_ns "$pid") - ns )) switches=$(( $(threads_switches "$pid") - switches ))
table_after=$(threads_table "$pid")
ticks=$(( $(whole_ticks "$pid") - ticks ))
elapsed=$(echo "$(now) - $start" | bc)
ids_after=$(thread_ids "$pid")
perf=$(perf_done)
if [ -n "${PERF_RECORD:-}" ]; then
    kill -INT "$recorder"
    wait "$recorder" || true
fi
perf_for=$(echo "$(now) - $perf_from" | bc)

share() { echo "scale=4; ($1) / (($2) * 10)" | bc | awk '{ printf "%.3f", $1 }'; }  # milliseconds in seconds, as % of a core
if [[ "$perf" == *" ms "* ]]; then
    echo "play, by perf stat: $perf in ${perf_for%.*} s: $(share "${perf%% ms*}" "$perf_for") % of a core"
fi
echo "play, whole process: $(share $((ticks * 1000 / tick_hz)) "$elapsed") % of a core" \
     "($((ticks * 1000 / tick_hz)) ms in steps of $((1000 / tick_hz)) ms)"
[ "$ids" = "$ids_after" ] || changed="$changed [$ids_after]"
if [ -n "$changed" ]; then
    echo "play: threads changed from [$ids] ($names) to$changed; no figure" >&2
    exit 1
fi
if [ "$ns" -lt 0 ] || [ $((ns / 1000000)) -gt $(((ticks + 1) * 1000 / tick_hz)) ]; then
    echo "play: the threads' clocks ($ns ns) disagree with the process's; no figure" >&2
    exit 1
fi
# Each thread's share (threads are paired by their order, the same set before and after).
echo "per thread: $(paste -d ' ' <(echo "$table") <(echo "$table_after") |
    awk '{ printf "%s%s %.1f ms %d switches", (NR > 1 ? ", " : ""), $1, ($5 - $2) / 1e6, $6 - $3 }')"
echo "play: $(share "$ns / 1000000" "$elapsed") % of a core" \
     "($((ns / 1000000)) ms of CPU in ${elapsed%.*} s, $(wc -w <<<"$ids") threads: $(thread_names "$pid");" \
     "$switches context switches)"
wmctrl -i -c "$window"
wait "$pid"
