#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The instructions it takes to bring up the title, game against floor, counted
# by callgrind, on a real X server: each is started under valgrind (at ZOOM,
# as startup_bench does), left until its window has shown and the title has
# stood for SETTLE seconds, and ended; the counts are of the whole process
# (the dynamic loader, Qt, fontconfig and the game alike). Unlike the CPU
# time, which swings with the machine's load by more than the game and the
# floor differ, these do not: a run or two says where the start-up stands.
#   bash tools/x-session.sh bash bench/title_instructions.sh build/moko-peririn build/bench/floor [ZOOM] [RUNS] [SETTLE]
set -eu
source "$(dirname "$0")/process_cpu.sh"
game=$1 floor=$2 zoom=${3:-1} runs=${4:-2} settle=${5:-8}
own_game_folders "$zoom"
new_folder
out=$folder

# Instructions of one run to its title, in millions.
count() {
    local file=$out/callgrind.$RANDOM
    valgrind --tool=callgrind --callgrind-out-file="$file" "$@" >/dev/null 2>&1 &
    local pid=$!
    started+=("$pid")
    xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' >/dev/null
    sleep "$settle"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk '/^(summary|totals):/ { printf "%.1f\n", $2 / 1e6; exit }' "$file"
}

echo "run  game (M)  floor (M)  ratio   (zoom $zoom, title left $settle s)"
for ((i = 1; i <= runs; i++)); do
    g=$(count "$game")
    f=$(count "$floor" --zoom "$zoom")
    printf '%3d  %8s  %9s  %5s\n' "$i" "$g" "$f" "$(echo "scale=3; $g / $f" | bc)"
done
