# SPDX-License-Identifier: MIT
# What makes the build quick: the test command builds everything twice on
# machines of two cores, so compile time is most of its time.
#
# Unity builds. Each target's sources are compiled a few at a time as one
# unit (CMake's UNITY_BUILD), so Qt's and GoogleTest's headers, and the
# inline code and templates they bring, are read and compiled once per
# unit rather than once per file. Names in the anonymous namespace of one
# file must therefore differ from those of the files beside it. GCC takes
# the files of a unit for headers and would warn, for every test fixture in
# an anonymous namespace, that a class uses a type with internal linkage
# (-Wsubobject-linkage); in one unit that is no fault, so the warning is
# off. -DHOPSEL_UNITY_BUILD=OFF compiles file by file, with it.
option(HOPSEL_UNITY_BUILD "Compile each target's sources a few at a time as one unit" ON)
if(HOPSEL_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()

# Precompiled headers. Reading Qt's and GoogleTest's headers takes about
# half of the time of compiling a file of ours, so each group of targets
# reads them once:
#
#   hopsel_display_core  the one every library and program of the game's
#                        code reuses (hopsel_reuse_precompiled_headers(TARGET));
#   hopsel_test_main     the one the test programs reuse (tests/CMakeLists.txt);
#   hopsel-assetgen      its own, with Qt's GUI part alone.
#
# A target can reuse another's only when it is compiled with the same flags
# and defines at least the same macros with the same values, and none that
# the headers test (such as _REENTRANT); the compiler refuses the header
# otherwise (an error, with -Winvalid-pch and the warnings as errors), so a
# mismatch shows at once. Those few targets and files go without.
#
# -DHOPSEL_PRECOMPILED_HEADERS=OFF builds without them, e.g. to check that
# every file includes what it uses.
option(HOPSEL_PRECOMPILED_HEADERS "Precompile the Qt, GoogleTest and standard headers" ON)

# Qt's first: the standard headers before them make GCC 12 inline
# std::string differently and see out-of-bounds copies that are none.
# Nothing that brings <filesystem> (QDir, QFile), which the files that use
# it include themselves.
set(HOPSEL_PCH_STANDARD <algorithm> <functional> <memory> <optional> <sstream> <string> <vector>)
set(HOPSEL_PCH_GUI <QByteArray> <QColor> <QImage> <QPainter> <QString> ${HOPSEL_PCH_STANDARD})
set(HOPSEL_PCH_WIDGETS <QApplication> <QWidget> <QTimer> <QKeyEvent> <QEvent> <QCoreApplication>
  ${HOPSEL_PCH_GUI})

# hopsel_precompile_headers(TARGET HEADER...): TARGET precompiles these headers.
function(hopsel_precompile_headers target)
  if(HOPSEL_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# hopsel_reuse_precompiled_headers(TARGET [HOST]): TARGET uses the headers HOST
# precompiled, hopsel_display_core's by default.
function(hopsel_reuse_precompiled_headers target)
  set(host hopsel_display_core)
  if(ARGC GREATER 1)
    set(host ${ARGV1})
  endif()
  if(HOPSEL_PRECOMPILED_HEADERS AND NOT target STREQUAL host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()
