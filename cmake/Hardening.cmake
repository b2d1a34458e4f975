# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT
#
# The hardening that Debian builds its packages with: checked buffer functions,
# stack canaries and stack-clash probes, control-flow protection, a position
# independent executable, and relocations made read-only and bound at start-up.
# Included from the top CMakeLists before any target; MOKO_HARDENING=OFF leaves
# it out (the fuzzing build, whose sanitizers check more than this does).

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

option(MOKO_HARDENING "Build with Debian's hardening flags" ON)
if(NOT MOKO_HARDENING)
  return()
endif()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "moko_has${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()

# The checked functions need optimisation; a Debug build has none and would
# only get a warning.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
