#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine the first time, builds the game and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target moko-peririn
exec build/moko-peririn
