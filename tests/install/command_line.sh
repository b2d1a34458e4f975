#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# --help and --version answer on standard output and exit 0; anything else is
# one line on standard error and exit status 1. None of it needs a display.
set -u
game=$1 version=$2
failed=0
fail() { echo "$*"; failed=1; }
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for help in --help -h; do
    run $help
    [ $status -eq 0 ] || fail "$help: status $status ($err)"
    [ -z "$err" ] || fail "$help wrote on stderr: $err"
    [[ $out == "Usage: moko-peririn "* && $out == *--version* && $out == *--help* && $out == *--speed* && $out == *--arrow-speed* && $out == *--no-sound* ]] ||
        fail "$help printed: $out"
done
for ask in --version -v; do
    run $ask
    [ $status -eq 0 ] && [ "$out" = "moko-peririn $version" ] && [ -z "$err" ] || fail "$ask: status $status, printed '$out' '$err'"
done

# Each: the arguments, and a word the error line must name.
while IFS='|' read -r arguments word; do
    run $arguments
    lines=$(printf '%s' "$err" | grep -c '')
    [ $status -eq 1 ] || fail "'$arguments': status $status"
    [ -z "$out" ] || fail "'$arguments' wrote on stdout: $out"
    [ "$lines" -eq 1 ] && [[ $err == moko-peririn:*"$word"* ]] || fail "'$arguments' said: $err"
done <<'CASES'
--nope|'--nope'
--nope=3|'--nope=3'
-x|x
level2|level2
--help extra|extra
--version=3|version
-platform xcb|platform
--speed 0|speed
--speed 101|speed
--speed 19|speed
--speed abc|speed
--speed=7.5|speed
--speed|speed
--arrow-speed 9|arrow-speed
--arrow-speed 101|arrow-speed
--arrow-speed 30%|arrow-speed
--arrow-speed|arrow-speed
CASES

# What the player typed comes back quoted, cut to 40 characters, on one line.
long=$(printf 'x%.0s' $(seq 100000))
for value in "$long" $'70\n\e[2J' ; do
    run --speed "$value"
    lines=$(printf '%s' "$err" | grep -c '')
    [ $status -eq 1 ] && [ "$lines" -eq 1 ] && [ ${#err} -lt 200 ] && [[ $err != *$'\e'* ]] ||
        fail "--speed '${value:0:20}...' said ${#err} bytes: ${err:0:300}"
done
exit $failed
