# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Helpers for driving the real game on a real X server, the way a player does:
# xdotool for the keys and clicks, wmctrl for the window manager's close
# request, ImageMagick's import for what the window shows. Sourced by the
# tests in this folder, which run under tools/x-session.sh.
#   game=PATH_TO_GAME pictures=PATH_TO_screen/pictures
# Places and sizes are given in the scene's own pixels (the window at zoom
# 1) and scaled to the zoom the window comes up at. With MOKO_TEST_ZOOM set,
# the game starts from a kept window size of that zoom; without it, at the
# size the first start picks for the screen.

work=$(mktemp -d)
# Settings and data folders of the test's own.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
settings="$XDG_CONFIG_HOME/moko-peririn/moko-peririn.ini"
# keep_zoom: the game starts as the test asks, whatever an earlier start kept.
keep_zoom() {
    rm -f "$settings"
    [ -n "${MOKO_TEST_ZOOM:-}" ] || return 0
    mkdir -p "$(dirname "$settings")"
    printf 'width=%d\nheight=%d\nstate=normal\n' $((261 * MOKO_TEST_ZOOM)) $((275 * MOKO_TEST_ZOOM)) >"$settings"
}
keep_zoom
zoom=1
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -s "$work/game.err" ] && { echo "the game said:"; cat "$work/game.err"; }
    exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# How long a wait for what should come (a window, a paint, a key's effect)
# may last before it counts as never: long, as a busy machine can be slow,
# and a wait ends as soon as what it waits for is there.
patience=${MOKO_TEST_PATIENCE:-120}
# Whether the machine is quiet (its load below its cores): only then are the
# times things take held to their goals; on a busy one they are reported.
quiet() { awk -v cores="$(nproc)" '{exit !($1 < cores)}' /proc/loadavg; }
# A menu or a window of the game's own is open over its window.
menu_open() { [ "$(xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt 1 ]; }

# The game's window: of its windows, the first as large as the scene (xfwm4
# maps a small helper window of Qt's too).
game_window() {
    local found
    for found in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
        xwininfo -id "$found" 2>/dev/null | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {exit !(w >= 261 && h >= 275)}' &&
            { echo "$found"; return; }
    done
}

# launch [ARG ...]: starts the game with the arguments and waits (patiently: Xvfb on a busy machine can be
# slow) until its window is mapped and drawn. Sets pid, wid, and left and top,
# the window's place on the screen.
launch() {
    "$game" "$@" 2>>"$work/game.err" &
    pid=$!
    wid=
    local started
    started=$(now_ms)
    while [ -z "$wid" ]; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
        [ $(($(now_ms) - started)) -lt $((patience * 1000)) ] || fail "no game window within $patience s"
        sleep 0.1
        wid=$(game_window)
    done
    # Where the window's inside is on the screen (xdotool's own figure is off
    # by the window manager's frame).
    local info
    info=$(xwininfo -id "$wid")
    left=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    top=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/Width:/ {print $NF}' <<<"$info")
    height=$(awk '/Height:/ {print $NF}' <<<"$info")
    zoom=$((width / 261 < height / 275 ? width / 261 : height / 275))
    [ "$zoom" -ge 1 ] || fail "the window is $width x $height, smaller than the scene"
    # The scene is centred; at a whole zoom's size there is no margin.
    origin_x=$(((width - 261 * zoom) / 2)) origin_y=$(((height - 275 * zoom) / 2))
    looks_at_zoom
    until shows pig 104 200; do
        [ $(($(now_ms) - started)) -lt $((patience * 1000)) ] || fail "the window was not drawn within $patience s"
        sleep 0.1
    done
}

# X Y W H of the scene in the window's pixels.
at_zoom() { echo "$((origin_x + $1 * zoom)) $((origin_y + $2 * zoom)) $(($3 * zoom)) $(($4 * zoom))"; }

# What a 32 x 32 place of the scene, or a picture of the game enlarged to the
# window's zoom, looks like.
look() {
    local x y w h
    read -r x y w h <<<"$(at_zoom "$1" "$2" 32 32)"
    import -window "$wid" -crop "${w}x${h}+$x+$y" +repage -depth 8 rgb:- 2>/dev/null | md5sum | cut -c1-32
}
declare -A picture_look
looked_zoom=
looks_at_zoom() {
    [ "$looked_zoom" = "$zoom" ] && return
    local file name
    for file in "$pictures"/*.xpm; do
        name=$(basename "$file" .xpm)
        picture_look[$name]=$(convert "$file" -scale "$((zoom * 100))%" -depth 8 rgb:- | md5sum | cut -c1-32)
    done
    looked_zoom=$zoom
}
shows() { [ "$(look "$2" "$3")" = "${picture_look[$1]}" ]; }  # shows PICTURE X Y

# window_look WINDOW SHOT: what WINDOW shows now, kept as SHOT.png (and in
# MOKO_SHOTS, when set, to look at).
window_look() {
    import -window "$1" "$work/$2.png" 2>/dev/null
    [ -n "${MOKO_SHOTS:-}" ] && cp "$work/$2.png" "$MOKO_SHOTS/"
    convert "$work/$2.png" -depth 8 rgb:- | md5sum | cut -c1-32
}

# A window's look once it has stopped changing: the same twice 300 ms apart,
# within 10 s (a page whose fonts are fitted as it opens takes a moment).
settled_look() { # settled_look WINDOW NAME
    local before now limit=$(($(now_ms) + 10000))
    before=$(window_look "$@")
    while sleep 0.3; now=$(window_look "$@"); [ "$now" != "$before" ]; do
        [ "$(now_ms)" -lt "$limit" ] || break
        before=$now
    done
    echo "$now"
}

# Whether a rectangle of the scene is all background (cyan): a hidden button.
bare() { # bare X Y W H
    local shot plain x y w h
    read -r x y w h <<<"$(at_zoom "$@")"
    shot=$(import -window "$wid" -crop "${w}x${h}+$x+$y" +repage -depth 8 rgb:- 2>/dev/null | md5sum)
    plain=$(convert -size "${w}x${h}" xc:'#00FFFF' -depth 8 rgb:- | md5sum)
    [ "$shot" = "$plain" ]
}

# A click on a place of the scene, in the middle of its block.
click() {
    xdotool mousemove --sync $((left + origin_x + $1 * zoom + zoom / 2)) $((top + origin_y + $2 * zoom + zoom / 2)) click 1
}
click_start() { click 228 252; }
click_aso() { click 228 220; }
click_back() { click 228 188; }

# wait_for SECONDS COMMAND...: until the command succeeds.
wait_for() {
    local limit=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$limit" ] || return 1
        sleep 0.02
    done
}

# The arrow the indicator shows, as the key that scores: Left, Up, Right, Down.
arrow() {
    local seen
    seen=$(look 208 160)
    for key in left up right down; do
        [ "$seen" = "${picture_look[arrow_$key]}" ] && { echo "${key^}"; return 0; }
    done
    return 1
}

# gone_within MS WHAT: the game ends with status 0, its window with it;
# on a quiet machine within MS milliseconds of `since`.
gone_within() {
    local limit=$1 what=$2 state elapsed status
    quiet || limit=$((patience * 1000))
    while :; do
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)
        [ -z "$state" ] || [ "$state" = Z ] && break
        [ $(($(now_ms) - since)) -le $((limit + 2000)) ] || break
        sleep 0.005
    done
    elapsed=$(($(now_ms) - since))
    if [ -n "$state" ] && [ "$state" != Z ]; then
        kill "$pid"
        fail "$what: the game still ran ${elapsed} ms later"
    fi
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$what: the game ended with status $status"
    [ "$elapsed" -le "$limit" ] || fail "$what: the game took ${elapsed} ms to end (at most ${limit})"
    xwininfo -id "$wid" >/dev/null 2>&1 && fail "$what: the window is still there"
    echo "$what: ended with status 0 in ${elapsed} ms"
}

# The window manager's close request, as the title bar's close button sends it.
close_request() {
    since=$(now_ms)
    wmctrl -i -c "$wid"
}

# wait_for_game_over: until the time runs out and the GAME OVER box shows
# (two minutes at most); sets box to its window.
wait_for_game_over() {
    box=
    since=$(now_ms)
    while [ -z "$box" ]; do
        [ $(($(now_ms) - since)) -lt $(((60 + patience) * 1000)) ] || fail "no GAME OVER box after $((60 + patience)) s"
        sleep 0.5
        box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^GAME OVER$' 2>/dev/null | head -n 1)
    done
}
