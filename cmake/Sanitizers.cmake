# SPDX-License-Identifier: MIT
# The checked builds of the test command (scripts/test.sh builds them in
# build-asan/ beside build/):
#
#   HOPSEL_SANITIZE  every target with AddressSanitizer and
#                    UndefinedBehaviorSanitizer; any report ends the program
#                    with an error, so the test that ran it fails.
#   HOPSEL_FUZZER    (clang only, with HOPSEL_SANITIZE) also instruments the
#                    code for libFuzzer and builds the fuzzer hopsel-fuzz.
option(HOPSEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HOPSEL_FUZZER "Build the libFuzzer target hopsel-fuzz (clang, with HOPSEL_SANITIZE)" OFF)

if(HOPSEL_SANITIZE)
  set(hopsel_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  add_compile_options(${hopsel_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${hopsel_sanitizers})
endif()

if(HOPSEL_FUZZER)
  if(NOT HOPSEL_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "HOPSEL_FUZZER needs clang and HOPSEL_SANITIZE=ON")
  endif()
  # Coverage for the fuzzer in all the code it reaches; only hopsel-fuzz
  # links libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
