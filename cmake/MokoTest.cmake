# SPDX-FileCopyrightText: 2026 The moko-peririn developers
# SPDX-License-Identifier: MIT

# Adds one test program: every test of the game comes through here, so that
# each has settings and data folders of its own (XDG_CONFIG_HOME,
# XDG_DATA_HOME, in the build tree) and no test reads or writes the player's.
#
# With SOURCES it builds an executable of the test's name from them, linked to
# LIBRARIES, and runs it unless a COMMAND is given. GTEST makes it a GoogleTest
# program linked to gtest_main, whose cases ctest finds and runs one by one
# (all of them with the program's folders). ENVIRONMENT is appended to what the
# test has, never put in its place, after the folders; LABELS are appended too;
# PROPERTIES are set as set_tests_properties does.
function(moko_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "" "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT;LABELS;PROPERTIES")
  if(arg_SOURCES)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    moko_warnings(${name})
    if(NOT arg_COMMAND)
      set(arg_COMMAND ${name})
    endif()
  endif()
  set(own ${CMAKE_CURRENT_BINARY_DIR}/folders/${name})
  set(environment "XDG_CONFIG_HOME=${own}/config" "XDG_DATA_HOME=${own}/data" ${arg_ENVIRONMENT})
  if(arg_GTEST)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    # The cases are known only once the program is built; ctest then reads
    # their list (TEST_LIST) and this file gives each the program's folders
    # and labels, which gtest_discover_tests' PROPERTIES cannot pass as lists.
    if(arg_PROPERTIES)
      gtest_discover_tests(${name} TEST_LIST ${name}_cases PROPERTIES ${arg_PROPERTIES})
    else()
      gtest_discover_tests(${name} TEST_LIST ${name}_cases)
    endif()
    set(own_properties "ENVIRONMENT [==[${environment}]==]")
    if(arg_LABELS)
      string(APPEND own_properties " LABELS [==[${arg_LABELS}]==]")
    endif()
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_folders.cmake)
    file(WRITE ${include} "if(NOT DEFINED ${name}_cases)\n"
                          "  set(${name}_cases ${name}_NOT_BUILT)\n"
                          "endif()\n"
                          "foreach(case IN LISTS ${name}_cases)\n"
                          "  set_tests_properties(\"\${case}\" PROPERTIES ${own_properties})\n"
                          "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
    return()
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${environment})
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
