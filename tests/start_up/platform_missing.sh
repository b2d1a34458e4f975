#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
# Started on a window system that Qt cannot bring up (a platform that does not
# exist), the game says it cannot open its window, gives Qt's own reason
# (naming the platform) and exits with 1.
set -u
game=${1:?usage: platform_missing.sh PATH_TO_GAME}
out=$(QT_QPA_PLATFORM=bogus "$game" 2>&1 </dev/null)
status=$?
echo "status $status:"
printf '%s\n' "$out"
first=$(printf '%s\n' "$out" | head -n 1)
[ "$status" -eq 1 ] &&
    [[ $first == "moko-peririn: cannot open the game window"* ]] &&
    [[ $first != *"no display"* ]] &&
    [[ $out == *'"bogus"'* ]]
