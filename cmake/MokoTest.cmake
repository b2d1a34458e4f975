# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Adds one test. With SOURCES it builds an executable of the test's name from
# them, linked to LIBRARIES, and runs it unless a COMMAND is given.
# ENVIRONMENT is appended to what the test has, never put in its place, after
# settings and data folders of the test's own (XDG_CONFIG_HOME, XDG_DATA_HOME,
# in the build tree) so that no test reads or writes the player's.
# LABELS are appended too; PROPERTIES are set as set_tests_properties does.
function(moko_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT;LABELS;PROPERTIES")
  if(arg_SOURCES)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    moko_warnings(${name})
    if(NOT arg_COMMAND)
      set(arg_COMMAND ${name})
    endif()
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set(own ${CMAKE_CURRENT_BINARY_DIR}/folders/${name})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "XDG_CONFIG_HOME=${own}/config" "XDG_DATA_HOME=${own}/data")
  if(arg_ENVIRONMENT)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  if(arg_LABELS)
    set_property(TEST ${name} APPEND PROPERTY LABELS ${arg_LABELS})
  endif()
  if(arg_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()

# A test of the window on Qt's offscreen platform, from its sources.
function(moko_add_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;ENVIRONMENT;LABELS;PROPERTIES")
  moko_add_test(${name} SOURCES ${arg_SOURCES} LIBRARIES moko_window Qt6::Test ${arg_LIBRARIES}
    ENVIRONMENT QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT} LABELS window ${arg_LABELS} PROPERTIES ${arg_PROPERTIES})
endfunction()
