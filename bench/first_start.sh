#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The first START against the play that follows it, on a real X server: the
# game is started RUNS times at zoom 1, START is clicked 2 s after its window
# shows, and the CPU of all its threads over the second after the click is
# given beside the CPU of the second after that (play alone), with the
# resident memory the first second added. What the first START does for the
# first time (a font fitted, a picture read) shows as the difference.
#   bash tools/x-session.sh bash bench/first_start.sh "build/moko-peririn --no-sound" [RUNS]
set -eu
source "$(dirname "$0")/process_cpu.sh"
read -r -a game <<<"$1"
runs=${2:-5}
own_game_folders 1
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

echo "run  first-START-second-ms  next-second-ms  first-START-KiB   (load: $(cut -d ' ' -f 1-3 /proc/loadavg))"
for ((i = 1; i <= runs; i++)); do
    "${game[@]}" &
    pid=$!
    started+=("$pid")
    window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
    sleep 2
    before=$(rss "$pid") a=$(threads_ns "$pid")
    # START sits at (200, 240), 57 x 25, in the scene.
    xdotool mousemove --window "$window" 228 252 click 1
    sleep 1
    b=$(threads_ns "$pid") after=$(rss "$pid")
    sleep 1
    c=$(threads_ns "$pid")
    printf '%3d  %21.2f  %14.2f  %15d\n' "$i" "$(echo "($b - $a) / 1000000" | bc -l)" \
        "$(echo "($c - $b) / 1000000" | bc -l)" $((after - before))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
