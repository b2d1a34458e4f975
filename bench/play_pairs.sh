#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# play_cpu.sh on the game and on the floor's bare tick, in PAIRS rounds of
# alternating order (game first, then floor first, ...), so that a drift of a
# shared machine falls on both alike; then the medians and the median of the
# ratios pair by pair. A run whose figure is withheld (a thread started or
# ended) is run again, up to three times.
#   bash tools/x-session.sh bash bench/play_pairs.sh build/moko-peririn build/bench/floor [PAIRS] [SECONDS] [ZOOM]
set -eu
here=$(dirname "$0")
game=$1 floor=$2 pairs=${3:-9} seconds=${4:-20} zoom=${5:-1}

share_of() {
    local try line
    for try in 1 2 3; do
        if line=$(bash "$here/play_cpu.sh" "$1" "$seconds" "$zoom" 2>/dev/null | grep '^play: '); then
            awk '{ print $2 }' <<<"$line"
            return 0
        fi
    done
    echo "play_pairs: no figure for $1 in three tries" >&2
    return 1
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

games=() floors=() ratios=()
echo "pair  game-%  floor-%  ratio   (load: $(cut -d ' ' -f 1-3 /proc/loadavg))"
for ((i = 1; i <= pairs; i++)); do
    if ((i % 2)); then
        g=$(share_of "$game") f=$(share_of "$floor --tick")
    else
        f=$(share_of "$floor --tick") g=$(share_of "$game")
    fi
    r=$(echo "scale=3; $g / $f" | bc)
    games+=("$g") floors+=("$f") ratios+=("$r")
    printf '%4d  %6s  %7s  %5s   (load: %s)\n' "$i" "$g" "$f" "$r" "$(cut -d ' ' -f 1-3 /proc/loadavg)"
done
printf 'medians of %d pairs, zoom %d, %d s each: game %s %%, floor %s %% of a core; game/floor %sx pair by pair\n' \
    "$pairs" "$zoom" "$seconds" "$(printf '%s\n' "${games[@]}" | median)" "$(printf '%s\n' "${floors[@]}" | median)" \
    "$(printf '%s\n' "${ratios[@]}" | median)"
