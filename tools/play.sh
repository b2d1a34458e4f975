#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Sets up a fresh Debian 12 machine the first time, builds the game and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
need "${build_packages[@]}"

cmake --preset default
cmake --build --preset play -j "$(nproc)"
exec build/moko-peririn
