#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Sets up a fresh Debian 12 machine the first time, builds everything and runs
# every test: the game with its window (on Qt's offscreen platform, then the
# real game on an X server of its own) and its installed files, then the Debian
# package through lintian, then the rules again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the hardening of the build, and a minute of
# fuzzing the rules.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}" libgtest-dev libbenchmark-dev libxcb-xtest0-dev
need "${install_check_packages[@]}"
# The second Japanese face the game can draw in, so that the text is checked
# to fit with both.
need fonts-noto-cjk
# The tests on a real X server: a server and a window manager of their own,
# real keys and clicks, screenshots, and the window manager's ping; xfwm4 (with
# dbus for its settings) is the second window manager maximise is tried under.
need xvfb openbox xfwm4 dbus xdotool wmctrl x11-utils imagemagick libxcb1-dev
# The peak memory of game_trace on a line with no end.
need time
# CTest shows no output of a skipped test, so say here why they would skip.
bash tools/x-session.sh true ||
  echo "moko-peririn: no X server can be started here, so the tests on a real X server are skipped" >&2

jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

rm -rf build/package
cpack --preset default
lintian --fail-on error build/package/*.deb

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# The game and game_trace carry Debian's hardening. Debian 12's own C start-up
# files have no control-flow marks, so no program linked there can show them;
# ours are compiled with -fcf-protection all the same.
need devscripts
hardening-check --nocfprotection build/moko-peririn build/tests/game_trace

# The rules under libFuzzer (clang, with ASan and UBSan), a minute from the
# seeds in tests/fuzz/seeds; MOKO_FUZZ_SECONDS=600 bash tools/test.sh for longer.
need clang-14 libfuzzer-14-dev libclang-rt-14-dev
cmake --preset fuzz -DMOKO_FUZZ_SECONDS="${MOKO_FUZZ_SECONDS:-60}"
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
