#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# A game in play while its window and another are made active in turn every
# PERIOD ms for SECONDS (flick_focus, built with the X tests), or away PERIOD
# and back PRESENT ms when PERIOD_MS is PERIOD/PRESENT. Ends with status
# 1 when the game ran a tick meanwhile: its time label changed while away or
# between the first switch and the last (unless a glance back lasted a tick,
# or the game waited for a CPU meanwhile), or it was never seen paused. With
# OUT_FOLDER the label before and after is written there as PNGs, to look at.
#   bash tools/x-session.sh bash bench/flick_focus.sh build/moko-peririn build/tests/x11/flick_focus [SECONDS] [PERIOD_MS[/PRESENT_MS]] [OUT_FOLDER]
set -eu
game=$(realpath "$1") flick=$(realpath "$2") seconds=${3:-60} period=${4:-20} out=${5:-}
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
export XDG_CONFIG_HOME=$folder XDG_DATA_HOME=$folder  # the game's settings and records of its own
export LANGUAGE= LC_ALL=C.UTF-8

"$game" --no-sound &
pid=$!
window=$(xdotool search --sync --onlyvisible --pid "$pid" --name 'もこ-ぺりりん' | head -n 1)
# Until the window is drawn: the scene's sky in its top left corner.
until [ "$(import -window "$window" -crop 1x1+2+2 +repage -depth 8 rgb:- 2>/dev/null | od -An -tx1 | tr -d ' ')" = 00ffff ]; do
    kill -0 "$pid" 2>/dev/null || { echo "the game has ended" >&2; exit 1; }
    sleep 0.05
done
xdotool windowactivate --sync "$window" key Return  # START holds the keyboard
sleep 0.5
said=$(cd "$folder" && "$flick" "$window" "$seconds" "$period")
echo "$said"
if [ -n "$out" ]; then
    for name in before after; do convert "$folder/label-$name.ppm" "$out/label-$name.png"; done
fi
kill -0 "$pid" 2>/dev/null || { echo "the game has ended" >&2; exit 1; }
# A glance back as long as a tick (50 ms) lets one run by right: on a machine
# too busy to switch on time, the label before and after is then only told.
# So may a tick that fell due while the game waited for a CPU, before it had
# read that it was left.
glance=$(sed -n 's/.*lasted at most \([0-9]*\) ms.*/\1/p' <<<"$said")
waited=$(sed -n 's/.*kept waiting for a CPU in \([0-9]*\) others.*/\1/p' <<<"$said")
same=yes
if [[ "$said" != *"looks the same after"* ]]; then
    if [ "${glance:-0}" -ge 50 ]; then
        echo "a glance back lasted up to $glance ms, as long as a tick: the label before and after is not judged" >&2
    elif [ "${waited:-0}" -gt 0 ]; then
        echo "the game waited for a CPU after $waited glances: the label before and after is not judged" >&2
    else
        same=no
    fi
fi
[[ "$said" == *"label changed in 0 of"* && $same = yes && "$said" != *"dimmed in 0 of"* ]] ||
    { echo "the game ran on while it was not the active window" >&2; exit 1; }
