#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# The real game against settings files and folders a player's disk may hold:
# each time it must start, close at the window manager's request, leave what
# is not its own untouched, set a damaged file aside whole, and say in a line
# on standard error what happened. Then two games changing their settings at
# once must leave a file the game reads without a word. Runs under
# tools/x-session.sh; as root, what must be refused to the game is refused in
# a private mount namespace or to an unprivileged user.
#   bash settings_files.sh PATH_TO_GAME
set -u
game=$(realpath "${1:?usage: settings_files.sh PATH_TO_GAME}")
work=$(mktemp -d)
chmod 755 "$work"  # the unprivileged user's case reaches its folder through here
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    chmod -R u+w "$work"
    rm -rf "$work"
}
trap cleanup EXIT
bound=120000  # ms at most for a start or a close: a busy machine's Xvfb is slow; each wait ends once it is done
failures=0
fail() { echo "FAIL: $case: $*"; [ -s "$err" ] && sed 's/^/    the game said: /' "$err"; failures=$((failures + 1)); }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# run [PREFIX ...]: starts the game (behind PREFIX, e.g. env or setpriv) with
# stderr to $err, waits for its window, asks the window manager to close it,
# and waits for it to end. Sets started_ms and closed_ms; false on a failure.
run() {
    : >"$err"
    local begin pid wid=""
    begin=$(now_ms)
    "$@" "$game" 2>"$err" &
    pid=$!
    pids+=("$pid")
    while [ -z "$wid" ]; do
        kill -0 "$pid" 2>/dev/null || { fail "the game ended before its window showed"; return 1; }
        [ $(($(now_ms) - begin)) -lt "$bound" ] || { fail "no window within $bound ms"; kill "$pid"; return 1; }
        sleep 0.05
        wid=$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n 1)
    done
    started_ms=$(($(now_ms) - begin))
    begin=$(now_ms)
    wmctrl -i -c "$wid"
    while kill -0 "$pid" 2>/dev/null; do
        [ $(($(now_ms) - begin)) -lt "$bound" ] || { fail "still running $bound ms after the close request"; kill -9 "$pid"; return 1; }
        sleep 0.02
    done
    closed_ms=$(($(now_ms) - begin))
    wait "$pid" 2>/dev/null
    return 0
}
said() { grep -q -- "$1" "$err" || fail "no line saying '$1'"; }
unchanged() { cmp -s "$1" "$2" || fail "$1 changed"; }

# A fresh folder for each case: $config is XDG_CONFIG_HOME, $file the settings.
fresh() {
    case=$1
    rm -rf "$work/case"
    mkdir -p "$work/case/config/moko-peririn" "$work/case/cwd"
    config=$work/case/config file=$config/moko-peririn/moko-peririn.ini err=$work/case/err
}
# in_config run [PREFIX ...]: the case's folders, started from a folder of its own.
in_config() {
    local how=$1
    shift
    cd "$work/case/cwd" && "$how" env HOME="$work/case" XDG_CONFIG_HOME="$config" "$@"
    local status=$?
    cd "$work" || exit
    return $status
}
report() { echo "$case: window after ${started_ms} ms, closed ${closed_ms} ms after the request"; }

fresh "a link to a file of the player's"
printf 'my own notes, not settings\n' >"$work/case/precious.txt"
cp "$work/case/precious.txt" "$work/case/precious.orig"
ln -s "$work/case/precious.txt" "$file"
in_config run && report
unchanged "$work/case/precious.txt" "$work/case/precious.orig"
[ -L "$file" ] || fail "the link is gone"
said "is a symbolic link"

fresh "a link to a device"
ln -s /dev/null "$file"
if [ "$(id -u)" -ne 0 ]; then
    in_config run && report  # an ordinary user cannot replace /dev/null anyway
    [ -c /dev/null ] || fail "/dev/null is no longer a device"
elif unshare -m --propagation private true 2>/dev/null; then
    # A /dev of the test's own, so that a fault would replace only its null.
    cat >"$work/case/in_namespace.sh" <<'INSIDE'
mount -t tmpfs -o mode=755 tmpfs /dev || exit 77
mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/zero c 1 5 && mknod -m 666 /dev/urandom c 1 9 &&
    mknod -m 666 /dev/random c 1 8 && mkdir /dev/shm && mount -t tmpfs tmpfs /dev/shm && ln -s /proc/self/fd /dev/fd || exit 77
source "$1"
in_config run && report
[ -c /dev/null ] || fail "/dev/null is no longer a device"
exit "$failures"
INSIDE
    # The functions above, for the shell inside the namespace.
    declare -f run said fail now_ms in_config report unchanged >"$work/case/functions.sh"
    printf 'game=%q work=%q case=%q config=%q file=%q err=%q bound=%q failures=0 pids=()\n' \
        "$game" "$work" "$case" "$config" "$file" "$err" "$bound" >>"$work/case/functions.sh"
    unshare -m --propagation private bash "$work/case/in_namespace.sh" "$work/case/functions.sh"
    status=$?
    [ "$status" -eq 77 ] && echo "SKIP: $case: no /dev of the test's own could be mounted"
    [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && failures=$((failures + 1))
    [ -c /dev/null ] || fail "/dev/null is no longer a device"
    said "is a symbolic link"
else
    echo "SKIP: $case: run as root without a private mount namespace, the device is not risked"
fi

# Damaged files: each set aside whole, the game starting afresh.
damaged() {
    case=$1
    cp "$file" "$work/case/orig"
    in_config run && report
    said "is damaged"
    [ -f "$file.damaged" ] || { fail "not set aside"; return; }
    unchanged "$file.damaged" "$work/case/orig"
    [ ! -e "$file" ] || grep -q '^width=' "$file" || fail "the new file holds no size: $(head -c 200 "$file")"
}
fresh x && head -c 4096 /dev/urandom >"$file" && damaged "4 KiB of random bytes"
fresh x && head -c 100M /dev/urandom >"$file" && damaged "100 MB of random bytes"
fresh x && { printf '[game]\nspeed='; for _ in $(seq 100000); do printf '@Variant('; done; echo; } >"$file" &&
    damaged "a value nested 100,000 deep"
fresh x && printf 'speed=70\n\0\n' >"$file" && damaged "a NUL byte"

# A .damaged already there is kept, and the next name taken.
fresh "an earlier damaged file"
printf 'older\n' >"$file.damaged"
head -c 100 /dev/urandom >"$file"
in_config run && report
[ "$(cat "$file.damaged")" = older ] || fail "the earlier damaged file was replaced"
[ -f "$file.damaged.1" ] || fail "not set aside as .damaged.1"

fresh "comments and bad values"
printf '# my comment\nspeed=75\nwidth=-500\nheight=2147483647\nstate=sideways\nnonsense\nsound=on\n' >"$file"
in_config run && report
said "speed is '75', not a whole number from 20 to 100 in steps of 10"
said "width is '-500'"
said "height is '2147483647'"
said "state is 'sideways', not one of normal, maximised, fullscreen"
said "'nonsense' is not name=value"
grep -q '^# my comment$' "$file" && grep -q '^nonsense$' "$file" && grep -q '^sound=on$' "$file" ||
    fail "the player's lines were not kept: $(cat "$file")"
grep -q '^width=[0-9]' "$file" && grep -q '^state=normal$' "$file" || fail "the size and state were not kept: $(cat "$file")"

fresh "a folder where a lock could be"
mkdir "$file.lock"
printf 'speed=60\n' >"$file"
in_config run && report
grep -q '^width=[0-9]' "$file" && grep -q '^speed=60$' "$file" || fail "the size was not kept: $(cat "$file")"

fresh "a FIFO"
rm -r "$config/moko-peririn" && mkdir "$config/moko-peririn" && mkfifo "$file"
in_config run && report
[ -p "$file" ] || fail "the FIFO was replaced"
said "is not a regular file"

fresh "a read-only folder with a stale lock"
printf 'speed=60\n' >"$file"
: >"$file.lock"
cp "$file" "$work/case/orig"
chmod 555 "$config/moko-peririn"
if [ "$(id -u)" -eq 0 ]; then
    # root writes where it likes: the game runs as nobody here.
    in_config run setpriv --reuid=65534 --regid=65534 --clear-groups && report
else
    in_config run && report
fi
unchanged "$file" "$work/case/orig"
said "cannot save the settings"
[ "$(find "$config/moko-peririn" | wc -l)" -eq 3 ] || fail "something was left in the folder: $(ls -A "$config/moko-peririn")"
chmod 755 "$config/moko-peririn"

fresh "a relative XDG_CONFIG_HOME"
cd "$work/case/cwd" && run env HOME="$work/case" XDG_CONFIG_HOME=config && report
cd "$work" || exit
[ -z "$(ls -A "$work/case/cwd")" ] || fail "a folder was made under the current one: $(ls -A "$work/case/cwd")"
[ -f "$work/case/.config/moko-peririn/moko-peririn.ini" ] || fail "the settings are not under HOME"

fresh "HOME unset"
root_had=$([ -e /.config/moko-peririn ] && echo yes)
cd "$work/case/cwd" && run env -u HOME -u XDG_CONFIG_HOME && report
cd "$work" || exit
said "no folder for the settings"
[ -z "$(ls -A "$work/case/cwd")" ] || fail "something was made under the current folder"
[ -n "$root_had" ] || [ ! -e /.config/moko-peririn ] || fail "the game wrote /.config"

# Two games at once, each changing its size and state over and over.
fresh "two games at once"
start_two() {
    (cd "$work/case/cwd" && exec env HOME="$work/case" XDG_CONFIG_HOME="$config" "$game" 2>>"$err") &
    pids+=("$!")
}
start_two && start_two
two=("${pids[@]: -2}")
wids=()
begin=$(now_ms)
for pid in "${two[@]}"; do
    wid=
    while [ -z "$wid" ] && [ $(($(now_ms) - begin)) -lt $((bound * 2)) ]; do
        sleep 0.05
        wid=$(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null | head -n 1)
    done
    [ -n "$wid" ] && wids+=("$wid")
done
if [ "${#wids[@]}" -ne 2 ]; then
    fail "the two windows did not both show"
else
    for round in $(seq 12); do
        for wid in "${wids[@]}"; do
            wmctrl -i -r "$wid" -b toggle,maximized_vert,maximized_horz
            xdotool windowsize "$wid" $((261 + round * 20)) $((275 + round * 20)) 2>/dev/null
        done
        sleep 0.1
    done
    sleep 1
    for wid in "${wids[@]}"; do wmctrl -i -c "$wid"; done
    for pid in "${two[@]}"; do wait "$pid"; done
    : >"$err"
    in_config run && report
    [ -z "$(grep '^moko-peririn:' "$err")" ] || fail "the file the two left is not clean"
    grep -q '^width=[0-9]' "$file" && grep -q '^state=' "$file" || fail "the two kept no size or state: $(cat "$file")"
    [ "$(ls -A "$config/moko-peririn")" = moko-peririn.ini ] || fail "left behind: $(ls -A "$config/moko-peririn")"
fi

[ "$failures" -eq 0 ]
