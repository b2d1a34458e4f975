#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# Runs COMMAND with a PulseAudio sound server of its own: a null sink (which
# plays at a sound card's pace into nothing) as the default sink, its monitor
# as the default source, in a runtime and home folder of the benchmark's own,
# and SDL told to play through it. The server ends with the command.
#   bash bench/sound_server.sh COMMAND [ARGUMENT...]
#   bash tools/x-session.sh bash bench/sound_server.sh bash bench/play_pairs.sh ...
set -eu
folder=$(mktemp -d /tmp/moko-sound-server-XXXXXX)
mkdir -p "$folder/home" "$folder/run"
chmod 700 "$folder/run"
export HOME=$folder/home XDG_RUNTIME_DIR=$folder/run
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --log-target=file:"$folder/server.log" \
    -L "module-null-sink sink_name=moko_null" -L module-native-protocol-unix &
server=$!
stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$folder"
}
trap stop EXIT
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink moko_null
pactl set-default-source moko_null.monitor
export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
"$@"
