#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's CPU time and wake-ups while a game is paused on a real X server:
# START by Return, then another window (xmessage) is activated, and over
# SECONDS the process's CPU time and context switches, summed over its
# threads, are given. A paused game runs no timer: both should be nothing.
#   bash tools/x-session.sh bash bench/paused_cpu.sh build/moko-peririn [SECONDS]
set -eu
game=$1
seconds=${2:-10}
: "${XDG_RUNTIME_DIR:=$(mktemp -d)}"
export XDG_RUNTIME_DIR
XDG_CONFIG_HOME=$(mktemp -d)  # the game's settings of its own
export XDG_CONFIG_HOME

"$game" &
pid=$!
other=
trap 'kill $pid $other 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
window=$(xdotool search --sync --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
sleep 1
xdotool windowactivate --sync "$window" key Return  # START holds the keyboard
sleep 1
xmessage -geometry -0-0 elsewhere &
other=$!
away=$(xdotool search --sync --pid "$other" --name . | head -n 1)
xdotool windowactivate --sync "$away" 2>/dev/null
sleep 1

cpu() { cat /proc/"$pid"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ { sum += $2 } END { print sum }'; }
before=$(cpu) woken=$(switches)
sleep "$seconds"
after=$(cpu) woke=$(switches)
echo "paused: $(( (after - before) / 1000 )) µs of CPU and $((woke - woken)) wake-ups in $seconds s"
wmctrl -i -c "$window"
wait "$pid"
