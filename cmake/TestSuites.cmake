# SPDX-License-Identifier: MIT
# One CTest test for each GoogleTest suite of a test program.
#
# A case of its own process would start the program and its QApplication
# once per case, which costs far more than most cases do, twice over in the
# checked build; a whole program as one test would say little about what
# failed. A suite is the middle: its cases run in one process, in the order
# GoogleTest runs them, and `ctest -R PhysicsEdges` still picks a suite.
#
# hopsel_add_test_suites(TARGET [SUFFIX suffix] LABELS label
#                        ENVIRONMENT variable) is called at configure time;
# CTest lists the suites (`--gtest_list_tests`) when it starts, whenever the
# program is newer than the last listing, so new suites need no
# reconfiguration: the file this function generates runs
# cmake/ListTestSuites.cmake for that, which writes the listing.

set(HOPSEL_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ListTestSuites.cmake")

function(hopsel_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUFFIX;LABELS;ENVIRONMENT" "")
  string(MAKE_C_IDENTIFIER "${target}${arg_SUFFIX}" id)
  set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${id}")
  # The generated file CTest reads when it starts: it lists the suites
  # again when the program has changed since the last listing.
  file(GENERATE OUTPUT "${prefix}_suites_include.cmake" CONTENT
"set(HOPSEL_SUITES_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(HOPSEL_SUITES_FILE [==[${prefix}_suites.cmake]==])
if(EXISTS \"\${HOPSEL_SUITES_PROGRAM}\")
  if(NOT EXISTS \"\${HOPSEL_SUITES_FILE}\" OR \"\${HOPSEL_SUITES_PROGRAM}\" IS_NEWER_THAN \"\${HOPSEL_SUITES_FILE}\")
    set(HOPSEL_SUITES_SUFFIX [==[${arg_SUFFIX}]==])
    set(HOPSEL_SUITES_LABELS [==[${arg_LABELS}]==])
    set(HOPSEL_SUITES_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])
    set(HOPSEL_SUITES_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
    include([==[${HOPSEL_SUITES_SCRIPT}]==])
  endif()
  include(\"\${HOPSEL_SUITES_FILE}\")
else()
  add_test([==[${target}${arg_SUFFIX}_NOT_BUILT]==] [==[${target}${arg_SUFFIX}_NOT_BUILT]==])
endif()
unset(HOPSEL_SUITES_PROGRAM)
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${prefix}_suites_include.cmake")
endfunction()
