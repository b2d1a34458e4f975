#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine the first time, builds everything and runs
# every test: the game with its window (on Qt's offscreen platform), then the
# rules again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}" libgtest-dev libbenchmark-dev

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
