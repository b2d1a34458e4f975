# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The game's own code in as few pages as it needs: the kernel maps a program's
# file in 64 KiB windows around each page it touches, so every function the
# title calls brings its neighbours into memory. Functions nothing calls are
# left out, the relocations are packed, and Release optimises as Debian's
# packages do (-O2) rather than unrolling for speed the game does not need.

if(MOKO_FUZZ)
  return()  # the sanitizers of the fuzzing build lay out the code their own way
endif()

include(CheckLinkerFlag)

string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs moko_has_packed_relocations)
if(moko_has_packed_relocations)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()
