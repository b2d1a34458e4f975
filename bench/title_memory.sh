#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Where the title's memory lives, game against floor, on a real X server: each
# is started (at ZOOM, as startup_bench does), left at its title for 1.5 s, and
# its resident memory is summed by what is mapped (a library, a font file, the
# heap, ...) from /proc/PID/smaps. Prints the mappings that differ most, in KiB:
# resident in all, and of it the private dirty pages, written by the program.
# ZOOM "full" runs both full screen (the game kept so, the floor --full-screen).
#   bash tools/x-session.sh bash bench/title_memory.sh build/moko-peririn build/bench/floor [ZOOM | full]
set -eu
source "$(dirname "$0")/process_cpu.sh"
game=$1 floor=$2 zoom=${3:-1}
state=normal floor_size=(--zoom "$zoom")
if [ "$zoom" = full ]; then
    zoom=1 state=fullscreen floor_size=(--full-screen)
fi
own_game_folders "$zoom" "$state"
new_folder
out=$folder

# Rss and Private_Dirty in KiB by mapping name; anonymous mappings are "[anon]".
by_mapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anon]"; for (i = 7; i <= NF; i++) name = name " " $i; next }
         /^Rss:/ { rss[name] += $2 } /^Private_Dirty:/ { dirty[name] += $2 }
         END { for (n in rss) printf "%s\t%d\t%d\n", n, rss[n], dirty[n] }' "/proc/$1/smaps" | sort
}

measure() {
    local name=$1
    shift
    "$@" &
    local pid=$!
    started+=("$pid")
    xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' >/dev/null
    sleep 1.5
    by_mapping "$pid" >"$out/$name"
    grep -E '^(VmHWM|VmRSS|RssAnon|RssFile)' "/proc/$pid/status" | paste -sd ' ' | sed "s/^/$name: /"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
measure game "$game"
measure floor "$floor" "${floor_size[@]}"

echo "KiB, game minus floor (rss, private dirty), by mapping:"
join -t $'\t' -a 1 -a 2 -e 0 -o 0,1.2,1.3,2.2,2.3 "$out/game" "$out/floor" |
    awk -F '\t' '{ d = $2 - $4; p = $3 - $5; total += d; dirty += p
                   if (d > 15 || d < -15 || p > 15 || p < -15) printf "%+7d %+7d  %s\n", d, p, $1 }
                 END { printf "%+7d %+7d  in all\n", total, dirty }' | sort -k1,1n
