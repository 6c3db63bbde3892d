# SPDX-License-Identifier: MIT
# Run by CTest when it starts (the file cmake/TestSuites.cmake generates for
# each test program includes it), never at configure time: the suites of
# HOPSEL_SUITES_PROGRAM into HOPSEL_SUITES_FILE as add_test() calls, one a
# suite, with the labels, environment and folder the caller set.
execute_process(COMMAND "${HOPSEL_SUITES_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${HOPSEL_SUITES_DIRECTORY}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${HOPSEL_SUITES_FILE}")
  message(FATAL_ERROR "${HOPSEL_SUITES_PROGRAM} cannot list its tests (${status}):\n${listing}${errors}")
endif()
set(content "")
# The comments after names ("# GetParam() = ...") go first: they may hold
# anything, list separators and brackets too.
string(REGEX REPLACE "[ \t]*#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # "Suite.", "Cases/Suite." or "Typed/0.": a suite; the cases below it
  # are indented.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    set(test "${suite}${HOPSEL_SUITES_SUFFIX}")
    string(APPEND content
      "add_test([==[${test}]==] [==[${HOPSEL_SUITES_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${HOPSEL_SUITES_LABELS}]==]"
      " ENVIRONMENT [==[${HOPSEL_SUITES_ENVIRONMENT}]==]"
      " WORKING_DIRECTORY [==[${HOPSEL_SUITES_DIRECTORY}]==])\n")
  endif()
endforeach()
if(content STREQUAL "")
  file(REMOVE "${HOPSEL_SUITES_FILE}")
  message(FATAL_ERROR "${HOPSEL_SUITES_PROGRAM} lists no test suite:\n${listing}")
endif()
file(WRITE "${HOPSEL_SUITES_FILE}" "${content}")
