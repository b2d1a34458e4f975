#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Started with no display, the game says so in one line and exits with 1.
set -u
game=${1:?usage: no_display.sh PATH_TO_GAME}
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1 </dev/null)
status=$?
lines=$(printf '%s\n' "$out" | grep -c .)
echo "status $status: $out"
[ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [[ $out == *display* ]]
