#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's CPU time and wake-ups while a game is paused on a real X server:
# START by Return, then another window (xmessage) is activated, and over
# SECONDS the process's CPU time and context switches are given. A paused game
# runs no timer: both should be nothing.
#
# The figure is the threads' own nanosecond clocks, and it is given only when
# no thread started or ended meanwhile (one that ends takes its time with it);
# the whole process's clock in /proc/PID/stat (10 ms steps) and, where perf is
# allowed, `perf stat` on the same stretch are printed beside it.
#   bash tools/x-session.sh bash bench/paused_cpu.sh build/moko-peririn [SECONDS]
set -eu
source "$(dirname "$0")/process_cpu.sh"
game=$1
seconds=${2:-10}
own_game_folders

"$game" &
pid=$!
started+=("$pid")
window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 1
xdotool windowactivate --sync "$window" key Return  # START holds the keyboard
sleep 1
xmessage -geometry -0-0 elsewhere &
started+=($!)
away=$(xdotool search --sync --pid "$!" --name . | head -n 1)
xdotool windowactivate --sync "$away" 2>/dev/null
sleep 1

perf_start "$pid"
ids=$(thread_ids "$pid") names=$(thread_names "$pid")
ticks=$(whole_ticks "$pid") ns=$(threads_ns "$pid") switches=$(threads_switches "$pid")
sleep "$seconds"
ns=$(( $(threads_ns "$pid") - ns )) switches=$(( $(threads_switches "$pid") - switches ))
ticks=$(( $(whole_ticks "$pid") - ticks ))
ids_after=$(thread_ids "$pid")
perf=$(perf_done)

[ -z "$perf" ] || echo "paused, by perf stat: $perf in $seconds s"
echo "paused, whole process: $((ticks * 1000 / tick_hz)) ms of CPU in $seconds s (steps of $((1000 / tick_hz)) ms)"
if [ "$ids" != "$ids_after" ]; then
    echo "paused: threads changed from [$ids] ($names) to [$ids_after]; no figure" >&2
    exit 1
fi
if [ "$ns" -lt 0 ] || [ "$switches" -lt 0 ] || [ $((ns / 1000000)) -gt $(((ticks + 1) * 1000 / tick_hz)) ]; then
    echo "paused: the threads' clocks ($ns ns, $switches switches) disagree with the process's; no figure" >&2
    exit 1
fi
echo "paused: $((ns / 1000)) µs of CPU and $switches wake-ups in $seconds s ($(wc -w <<<"$ids") threads throughout)"
wmctrl -i -c "$window"
wait "$pid"
