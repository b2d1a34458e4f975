#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine the first time, builds everything and runs
# every test: the game with its window (on Qt's offscreen platform, then the
# real game on an X server of its own), the rules again under AddressSanitizer
# and UndefinedBehaviorSanitizer, the hardening of the build, and a minute of
# fuzzing the rules.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}" libgtest-dev libbenchmark-dev
# The tests on a real X server: a server and a window manager of their own,
# real keys and clicks, screenshots, and the window manager's ping.
need xvfb openbox xdotool wmctrl x11-utils imagemagick libxcb1-dev

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKO_WINDOW=ON -DMOKO_BENCHMARKS=ON
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMOKO_WINDOW=OFF -DMOKO_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The game and game_trace carry Debian's hardening. Debian 12's own C start-up
# files have no control-flow marks, so no program linked there can show them;
# ours are compiled with -fcf-protection all the same.
need devscripts
hardening-check --nocfprotection build/moko-peririn build/tests/game_trace

# The rules under libFuzzer (clang, with ASan and UBSan), a minute from the
# seeds in tests/fuzz/seeds; MOKO_FUZZ_SECONDS=600 bash tools/test.sh for longer.
need clang-14 libfuzzer-14-dev libclang-rt-14-dev
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKO_FUZZ=ON \
  -DMOKO_WINDOW=OFF -DMOKO_BENCHMARKS=OFF -DMOKO_HARDENING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DMOKO_FUZZ_SECONDS="${MOKO_FUZZ_SECONDS:-60}"
cmake --build build-fuzz -j "$jobs" --target rules_fuzz
ctest --test-dir build-fuzz -R '^rules_fuzz$' --output-on-failure
