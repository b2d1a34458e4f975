#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Runs a command on a desktop of its own: a fresh Xvfb on a free display with
# a window manager, openbox unless asked, as a player's desktop has. DISPLAY is
# set for the command; the server and the window manager end with it.
#   bash tools/x-session.sh COMMAND [ARG ...]
# MOKO_X_SCREEN sets the screen's size and colour depth (WIDTHxHEIGHTxDEPTH);
# MOKO_X_WM the window manager, openbox or xfwm4 (Xfce's, run in a D-Bus
# session of its own for its settings), or none: a bare server, where only
# the programs on it move the keyboard's focus.
# Exit status: the command's own, or 77 when no X server can be started here
# (Xvfb or the window manager missing, or the server would not come up).
set -u
[ $# -gt 0 ] || { echo "usage: x-session.sh COMMAND [ARG ...]" >&2; exit 2; }
wm=${MOKO_X_WM:-openbox}
case $wm in
openbox) start_wm=(openbox --sm-disable) ;;
xfwm4) start_wm=(dbus-run-session -- xfwm4 --compositor=off --sm-client-disable) ;;
none) start_wm=() ;;
*) echo "x-session: no way to start the window manager $wm" >&2; exit 2 ;;
esac
for tool in Xvfb ${start_wm[@]:+"${start_wm[0]}" "$wm"}; do
    command -v "$tool" >/dev/null || { echo "x-session: $tool is not installed" >&2; exit 77; }
done

work=$(mktemp -d)
server=
manager=
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number it picked to the pipe once it is ready.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 "${MOKO_X_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
server=$!
if ! read -r -t 15 number <"$work/displayfd" || [ -z "$number" ]; then
    echo "x-session: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 77
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ ${#start_wm[@]} -gt 0 ]; then
    "${start_wm[@]}" >"$work/wm.log" 2>&1 &
    manager=$!
    # The window manager is up once it owns the screen's WM selection. On a busy
    # machine that can take seconds; a command started before it would find no
    # window manager's list of windows at all. One that ended meanwhile is
    # started once more.
    manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    limit=$((SECONDS + 60))
    restarted=
    until manager_up || [ $SECONDS -ge $limit ]; do
        if [ -z "$restarted" ] && ! kill -0 "$manager" 2>/dev/null; then
            restarted=yes
            "${start_wm[@]}" >>"$work/wm.log" 2>&1 &
            manager=$!
        fi
        sleep 0.05
    done
    if ! manager_up; then
        echo "x-session: $wm is not up after 60 s; going on without it. It said:" >&2
        cat "$work/wm.log" >&2
    fi
fi

"$@"
