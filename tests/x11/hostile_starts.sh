# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Starts the game as launchers and odd desktops do, each way from a small
# wrapper that execs the game (so the window is still found by its process):
# standard streams closed, standard error a pipe whose reader is gone,
# XDG_RUNTIME_DIR unset (Qt then has a line to say at once), scale settings Qt
# cannot draw at. Each time the window must come, drawn at scale 1, and close
# with status 0; what the game says must be what the table asks.
#   bash tools/x-session.sh bash hostile_starts.sh GAME PICTURES
set -u
real=${1:?usage: hostile_starts.sh GAME PICTURES}
pictures=${2:?}
source "$(dirname "$0")/x_game.sh"
game=$work/wrapped

# name | how the wrapper starts the game | the game's one line on standard error ('' for none checked)
cases=(
  "standard error closed|exec env -u XDG_RUNTIME_DIR \"\$real\" 2>&-|"
  "every standard stream closed|exec env -u XDG_RUNTIME_DIR \"\$real\" <&- >&- 2>&-|"
  "standard error a pipe nobody reads|exec 3> >(true); sleep 0.5; exec env -u XDG_RUNTIME_DIR \"\$real\" 2>&3 3>&-|"
  "QT_SCALE_FACTOR=0|exec env QT_SCALE_FACTOR=0 \"\$real\"|QT_SCALE_FACTOR is '0'"
  "QT_SCALE_FACTOR=-1|exec env QT_SCALE_FACTOR=-1 \"\$real\"|QT_SCALE_FACTOR is '-1'"
  "QT_SCALE_FACTOR=1e9|exec env QT_SCALE_FACTOR=1e9 \"\$real\"|QT_SCALE_FACTOR is '1e9'"
  "QT_SCALE_FACTOR=nan|exec env QT_SCALE_FACTOR=nan \"\$real\"|QT_SCALE_FACTOR is 'nan'"
  "QT_SCREEN_SCALE_FACTORS=100;1|exec env 'QT_SCREEN_SCALE_FACTORS=100;1' \"\$real\"|QT_SCREEN_SCALE_FACTORS is '100;1'"
  "QT_SCREEN_SCALE_FACTORS=screen=inf|exec env QT_SCREEN_SCALE_FACTORS=screen=inf \"\$real\"|QT_SCREEN_SCALE_FACTORS is 'screen=inf'"
  "QT_FONT_DPI=100000|exec env QT_FONT_DPI=100000 \"\$real\"|QT_FONT_DPI is '100000'"
)
failures=0
for row in "${cases[@]}"; do
    IFS='|' read -r name start said <<<"$row"
    printf '#!/usr/bin/env bash\nreal=%q\n%s\n' "$real" "$start" >"$game"
    chmod +x "$game"
    : >"$work/game.err"
    # A case that fails ends its own game (the EXIT trap is not a subshell's).
    if ! (trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null' EXIT; launch && close_request && gone_within 3000 "$name"); then
        failures=$((failures + 1))
        continue
    fi
    if [ -n "$said" ]; then
        # Qt may add its own lines (XDG_RUNTIME_DIR unset); the game says one.
        lines=$(grep -c '^moko-peririn:' "$work/game.err")
        if ! grep -qF "$said" "$work/game.err" || [ "$lines" -ne 1 ]; then
            echo "FAIL: $name: expected one line with \"$said\", the game said:"
            cat "$work/game.err"
            failures=$((failures + 1))
        fi
    fi
done
[ "$failures" -eq 0 ]
