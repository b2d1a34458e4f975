#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Two players talk to game_trace: one reads each arrow and presses its key and
# must win; one never presses and must lose in tick 1001.
set -euo pipefail
trace=${1:?usage: game_trace_players.sh PATH_TO_GAME_TRACE}

field() { # field NAME JSON -> the raw value
  local rest=${2#*\"$1\":}
  rest=${rest%%,\"*}
  printf '%s' "${rest//\"/}"
}

keycode() {
  case $1 in left) echo 37 ;; up) echo 38 ;; right) echo 39 ;; down) echo 40 ;; *) echo "" ;; esac
}

play() { # play perfect|idle -> prints "ticks boxes"
  local player=$1 state ticks=0 boxes="" key count
  coproc GAME { "$trace"; }
  echo start >&"${GAME[1]}"
  read -r state <&"${GAME[0]}"
  while [ "$ticks" -lt 5000 ]; do
    count=$(field count "$state")
    # Keep a random value ready whenever the next tick may draw an arrow
    # (a game over inside the tick clears shown, so not only when it is 0).
    if [ "${count%.*}" -ge 24 ]; then
      echo "rand 0.$((RANDOM % 4 * 25 + 10))" >&"${GAME[1]}"
    fi
    echo tick >&"${GAME[1]}"
    read -r state <&"${GAME[0]}"
    ticks=$((ticks + 1))
    case $state in *'"boxes":[]'*) ;; *) boxes=${state#*\"boxes\":}; break ;; esac
    key=$(keycode "$(field houkou "$state")")
    if [ "$player" = perfect ] && [ -n "$key" ]; then
      echo "key $key" >&"${GAME[1]}"
      read -r state <&"${GAME[0]}"
    fi
  done
  exec {GAME[1]}>&-
  wait "$GAME_PID" || true
  echo "$ticks $boxes"
}

fail() { echo "FAIL: $*"; exit 1; }

read -r ticks boxes < <(play perfect)
[[ $boxes == '[["CONGRATURATION!!","SCORE 10"]]}' ]] || fail "the perfect player got $boxes after $ticks ticks"
echo "perfect player won in $ticks ticks"

read -r ticks boxes < <(play idle)
[[ $boxes == '[["GAME OVER","SCORE 0"]]}' ]] || fail "the idle player got $boxes"
[ "$ticks" -eq 1001 ] || fail "the idle player lost in tick $ticks, not 1001"
echo "idle player lost in tick $ticks"

# Lines it cannot read end it with status 2 and a message, never a crash.
for script in 'jump' 'key' 'key 40000' 'key 3x' 'rand 1' 'rand -0.1' 'rand nan' 'rand -0' 'rand -0.0e5' $'start\ntick\n'"$(printf 'tick\n%.0s' {1..30})"; do
  set +e
  err=$(printf '%s\n' "$script" | "$trace" 2>&1 >/dev/null)
  status=$?
  set -e
  [ "$status" -eq 2 ] || fail "'${script%%$'\n'*}…' ended with status $status"
  [[ $err == game_trace:* ]] || fail "no clear message for '${script%%$'\n'*}': $err"
done
echo "bad scripts end with status 2"

# A script or trace it cannot read or write: status 2 and a message, at once.
# Lines that each print a state and never need a random value.
many_lines() { yes aso | head -n 20000; }
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
expect_failure() { # expect_failure WHAT STATUS
  [ "$2" -eq 2 ] || fail "$1 ended with status $2"
  grep -q '^game_trace: cannot ' "$errors" || fail "no clear message for $1: $(cat "$errors")"
}
set +eo pipefail
many_lines | "$trace" >/dev/full 2>"$errors"
expect_failure "a full disk" "${PIPESTATUS[1]}"
"$trace" </ >/dev/null 2>"$errors"
expect_failure "a script that is a folder" $?
many_lines | "$trace" 2>"$errors" | head -n 1 >/dev/null
expect_failure "a reader that stops after one line" "${PIPESTATUS[1]}"

# A bad line is echoed cut short and without its control bytes.
err=$( { printf '\033[31m'; head -c 1000000 /dev/zero | tr '\0' x; echo; } | "$trace" 2>&1 >/dev/null)
set -eo pipefail
[ ${#err} -lt 200 ] || fail "a long bad line gave a message of ${#err} bytes"
[[ $err != *$'\033'* ]] || fail "an escape byte reached the message: $err"
echo "failed reads and writes end with status 2; a bad line is echoed short and printable"

# A line with no end is refused once its first bytes are read: it ends at once
# with the message for an unknown event, in hardly more memory than a short
# script takes (the whole line read first would take 200 megabytes more). The
# short script is the yardstick, so that a sanitizer's own memory counts on
# both sides.
set +eo pipefail
measure=$(mktemp)
trap 'rm -f "$errors" "$measure"' EXIT
echo tick | /usr/bin/time -o "$measure" -f %M "$trace" >/dev/null 2>&1
short=$(tail -n 1 "$measure")
head -c 200M /dev/zero | tr '\0' x | /usr/bin/time -o "$measure" -f %M "$trace" >/dev/null 2>"$errors"
status=${PIPESTATUS[2]}
set -eo pipefail
[ "$status" -eq 2 ] || fail "a line with no end ended with status $status"
grep -q "^game_trace: line 1: unknown event 'x" "$errors" || fail "a line with no end gave: $(cat "$errors")"
peak=$(tail -n 1 "$measure")
[ "$peak" -lt $((short + 4096)) ] || fail "a line with no end took $peak KiB, a short script $short KiB"
echo "a line with no end is refused in $peak KiB (a short script: $short KiB)"
