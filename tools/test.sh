#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Sets up a fresh Debian 12 machine the first time, builds everything and runs
# every test: the game with its window (on Qt's offscreen platform) and its
# installed files, then the Debian package through lintian, then the rules
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}" libgtest-dev libbenchmark-dev
need "${install_check_packages[@]}"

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
