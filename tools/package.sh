#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Sets up a fresh Debian 12 machine the first time and builds only the Debian
# package: the game and its installed files, without tests or benchmarks, in a
# build folder of its own. The package lands in build/package/, where the test
# command leaves it too.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/need.sh
# dpkg-dev and file find the libraries the game links against, for the
# package's dependencies.
need "${build_packages[@]}" dpkg-dev file

cmake -S . -B build-package -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOKO_WINDOW=ON \
  -DBUILD_TESTING=OFF -DMOKO_BENCHMARKS=OFF
cmake --build build-package -j "$(nproc)"
rm -rf build/package
cpack --config build-package/CPackConfig.cmake -G DEB -B "$PWD/build/package"
echo "moko-peririn: the package is $(ls build/package/*.deb)"
