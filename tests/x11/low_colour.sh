# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# On a display of 256 colours (run with MOKO_X_SCREEN=1024x768x8) Qt cannot
# paint: the game says so in one line and ends with status 1, at once, with no
# window left black and no flood of painting warnings.
#   MOKO_X_SCREEN=1024x768x8 bash tools/x-session.sh bash low_colour.sh GAME
set -u
game=${1:?usage: low_colour.sh GAME}
err=$(mktemp)
trap 'rm -f "$err"' EXIT
timeout 30 "$game" 2>"$err"
status=$?
echo "status $status; the game said:"
cat "$err"
[ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1"; exit 1; }
[ "$(grep -c '^moko-peririn:' "$err")" -eq 1 ] && grep -q '^moko-peririn: .*8-bit colour' "$err" ||
    { echo "FAIL: not one line about the display's colours"; exit 1; }
! grep -q QPainter "$err" || { echo "FAIL: painting warnings"; exit 1; }
