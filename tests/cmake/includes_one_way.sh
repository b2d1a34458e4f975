#!/bin/bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Every include between the window's folders points one way: no two folders
# include each other, and the game controllers know nothing of the window.
# What stands outside platform/qt/ knows nothing of Qt or of the window.
set -u
qt="$1/platform/qt"
failed=0
edges=$(cd "$qt" && grep -rhoE --include='*.h' --include='*.cpp' -H '#include "platform/qt/[a-z_]+/' . |
    sed -E 's|^\./([a-z_]+)/[^:]*:#include "platform/qt/([a-z_]+)/|\1 \2|' | grep -vE '^\./' | awk '$1 != $2' | sort -u)
while read -r from to; do
    [ -n "$from" ] || continue
    if grep -qx "$to $from" <<<"$edges"; then
        echo "$from/ and $to/ include each other" >&2
        failed=1
    fi
done <<<"$edges"
if grep -rqE '#include "platform/qt/game_window.h"' "$qt/sdl"; then
    echo "sdl/ includes the window" >&2
    failed=1
fi
for plain in game screen files records settings sound; do
    if grep -rnE '#include ("platform/qt/|<Q)' --include='*.h' --include='*.cpp' "$1/$plain"; then
        echo "$plain/ uses Qt or the window" >&2
        failed=1
    fi
done
exit $failed
