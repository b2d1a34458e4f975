#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# On a real X desktop (run through tools/x-session.sh), the installed game's
# window carries the class its menu entry names, so the desktop ties the two
# together, and its icon in the sizes a window shows (16 to 64 pixels), the
# pig on transparency.
set -u
prefix=$1 id=$2 gamedir=$3
command -v xprop >/dev/null || { echo "xprop missing (x11-utils)"; exit 77; }
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
# A settings folder of the test's own: the game keeps its window's size there.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

"$prefix/$gamedir/moko-peririn" & game=$!
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null; rm -rf "$XDG_CONFIG_HOME"' EXIT
window=
# Until the window and its icon are there, two minutes at most: a busy machine is slow.
until=$((SECONDS + 120))
while [ $SECONDS -lt $until ]; do
    for candidate in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$candidate" _NET_WM_PID | grep -q "= $game\$" && window=$candidate
    done
    [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON | grep -q Icon && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no game window appeared"; exit 1; }

failed=0
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] || { echo "StartupWMClass is $wm_class"; failed=1; }

sizes=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | grep -o '[0-9]* x [0-9]*' | tr '\n' ',')
echo "icon sizes: $sizes"
[ "$sizes" = "16 x 16,22 x 22,24 x 24,32 x 32,48 x 48,64 x 64," ] || { echo "not the window's six icon sizes"; failed=1; }
# The first icon's first pixel (after its width and height), a corner: clear.
corner=$(xprop -len 64 -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
[ "$corner" = 0 ] || { echo "the icon's corner is $corner, not transparent"; failed=1; }
exit $failed
