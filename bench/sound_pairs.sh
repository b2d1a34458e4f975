#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# What sound costs in play: play_cpu.sh on the game with sound and on the
# same game with --no-sound, in PAIRS rounds of alternating order, then the
# medians of CPU and of context switches and the median of the ratios pair
# by pair. Run it under bench/sound_server.sh for a real sound server.
# With PLAYER (build/bench/reaction_player) a person's answers to the arrows
# are the keys; without, a random arrow key every 400 ms (see play_cpu.sh).
#   bash tools/x-session.sh bash bench/sound_server.sh bash bench/sound_pairs.sh build/moko-peririn [PAIRS] [SECONDS] [PLAYER]
set -eu
here=$(dirname "$0")
game=$1 pairs=${2:-9} seconds=${3:-20} player=${4:-}

# "share switches" of one run; a run whose figure is withheld is run again.
run() {
    local try line
    for try in 1 2 3; do
        if line=$(bash "$here/play_cpu.sh" "$1" "$seconds" 1 "$player" 2>/dev/null | grep '^play: '); then
            awk '{ print $2, $(NF - 2) }' <<<"$line"
            return 0
        fi
    done
    echo "sound_pairs: no figure for $1 in three tries" >&2
    return 1
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

on=() off=() on_cs=() off_cs=() ratios=() cs_ratios=()
echo "pair  sound-%  switches  no-sound-%  switches  ratio  (load: $(cut -d ' ' -f 1-3 /proc/loadavg))"
for ((i = 1; i <= pairs; i++)); do
    if ((i % 2)); then
        read -r g gs <<<"$(run "$game")"; read -r f fs <<<"$(run "$game --no-sound")"
    else
        read -r f fs <<<"$(run "$game --no-sound")"; read -r g gs <<<"$(run "$game")"
    fi
    r=$(echo "scale=3; $g / $f" | bc)
    on+=("$g") off+=("$f") on_cs+=("$gs") off_cs+=("$fs") ratios+=("$r") cs_ratios+=("$(echo "scale=3; $gs / $fs" | bc)")
    printf '%4d  %7s  %8s  %10s  %8s  %5s  (load: %s)\n' "$i" "$g" "$gs" "$f" "$fs" "$r" "$(cut -d ' ' -f 1-3 /proc/loadavg)"
done
m() { printf '%s\n' "$@" | median; }
printf 'medians of %d pairs, %d s each: sound %s %%, no sound %s %% of a core, %sx pair by pair (from %s to %s);' \
    "$pairs" "$seconds" "$(m "${on[@]}")" "$(m "${off[@]}")" "$(m "${ratios[@]}")" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | head -n 1)" "$(printf '%s\n' "${ratios[@]}" | sort -g | tail -n 1)"
printf ' context switches %s against %s, %sx\n' "$(m "${on_cs[@]}")" "$(m "${off_cs[@]}")" "$(m "${cs_ratios[@]}")"
