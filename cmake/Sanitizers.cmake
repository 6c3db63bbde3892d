# SPDX-License-Identifier: MIT
# The checked builds of the test command (scripts/checked-build.sh, run by
# the test checked_build, builds them in build-asan/ beside build/):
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

# The ordinary build runs the checked build's programs as tests of its own
# (tests/checked: the unit suite again; tests/fuzz: the fuzzer), with these
# settings: any report fails the test.
set(HOPSEL_CHECKED_BUILD_DIR "${CMAKE_BINARY_DIR}-asan" CACHE PATH
  "The build with HOPSEL_SANITIZE and HOPSEL_FUZZER that the sanitize and fuzz tests run")
set(hopsel_sanitizer_options
  "ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "QT_QPA_PLATFORM=offscreen")
