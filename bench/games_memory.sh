#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's memory over GAMES whole games on a real X server: START, an arrow
# key at random every 300 ms until the GAME OVER box, Return, and the game's
# resident memory read at the title after each game. A game lasts its 50 s.
# WRAP, when set, runs the game under it (e.g. WRAP="heaptrack -o /tmp/games"):
# the game is then the wrapper's child of the game's name.
#   bash tools/x-session.sh bash bench/games_memory.sh build/moko-peririn GAMES
set -u
usage='usage: games_memory.sh GAME GAMES'
game=${1:?$usage}
games=${2:?$usage}
source "$(dirname "$0")/process_cpu.sh"  # its folders and processes, ended however the script ends
new_folder
work=$folder
: "${XDG_RUNTIME_DIR:=$work/runtime}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LANGUAGE= LC_ALL=C.UTF-8
fail() { echo "FAIL: $*"; cat "$work/game.err"; exit 1; }

# shellcheck disable=SC2086
${WRAP:-} "$game" --no-sound 2>"$work/game.err" &
wrapper=$!
started+=("$wrapper")
pid=$wrapper
if [ -n "${WRAP:-}" ]; then
    pid=
    until [ -n "$pid" ]; do
        kill -0 "$wrapper" 2>/dev/null || fail "the wrapper ended"
        sleep 0.1
        pid=$(pgrep -P "$wrapper" -x "$(basename "$game")")
    done
    started+=("$pid")
fi
wid=$(xdotool search --sync --all --onlyvisible --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
read -r width height < <(xwininfo -id "$wid" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
zoom=$((width / 261 < height / 275 ? width / 261 : height / 275))
x=$(((width - 261 * zoom) / 2 + 228 * zoom)) y=$(((height - 275 * zoom) / 2 + 252 * zoom))

rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
box() { xdotool search --all --onlyvisible --pid "$pid" --name '^GAME OVER$' 2>/dev/null | head -n 1; }
keys=(Left Up Right Down)
echo "game RSS_KiB"
echo "0 $(rss)"
for ((n = 1; n <= games; n++)); do
    xdotool mousemove --window "$wid" "$x" "$y" click 1  # START
    while [ -z "$(box)" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
        xdotool key --window "$wid" "${keys[RANDOM % 4]}"
        sleep 0.3
    done
    xdotool key Return
    while [ -n "$(box)" ]; do sleep 0.1; done
    sleep 1  # the title back, the game kept and its records read
    echo "$n $(rss)"
done
since=$(date +%s%N)
wmctrl -i -c "$wid"
wait "$wrapper"
echo "closed with status $? in $((($(date +%s%N) - since) / 1000000)) ms"
started=()
