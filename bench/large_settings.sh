#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Start-up and close of the game with a settings file of SIZE_MB megabytes of
# random bytes, on a real X server, RUNS times: from exec to the window shown,
# and from the window manager's close request to the game's end, and the peak
# RSS. The file is made anew for every run.
#   bash tools/x-session.sh bash bench/large_settings.sh GAME [SIZE_MB [RUNS]]
set -u
game=$(realpath "${1:?usage: large_settings.sh GAME [SIZE_MB [RUNS]]}")
size=${2:-100} runs=${3:-5}
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
trap 'rm -rf "$work"' EXIT
now_ms() { echo $(($(date +%s%N) / 1000000)); }
for run in $(seq "$runs"); do
    rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$XDG_CONFIG_HOME/moko-peririn"
    head -c "${size}M" /dev/urandom >"$XDG_CONFIG_HOME/moko-peririn/moko-peririn.ini"
    begin=$(now_ms)
    /usr/bin/time -f %M -o "$work/rss" "$game" 2>/dev/null &
    wid=
    until [ -n "$wid" ]; do
        sleep 0.02
        wid=$(xdotool search --all --onlyvisible --name 'もこ-ぺりりん' 2>/dev/null | head -n 1)
        [ $(($(now_ms) - begin)) -lt 60000 ] || { echo "no window"; exit 1; }
    done
    shown=$(($(now_ms) - begin))
    begin=$(now_ms)
    wmctrl -i -c "$wid"
    wait
    closed=$(($(now_ms) - begin))
    printf 'run %d: window after %5d ms, closed %5d ms after the request, peak RSS %d MiB, left: %s\n' \
        "$run" "$shown" "$closed" $(($(cat "$work/rss") / 1024)) \
        "$(cd "$XDG_CONFIG_HOME/moko-peririn" && ls -s --block-size=M | tail -n +2 | tr '\n' ' ')"
done
