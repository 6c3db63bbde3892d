#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the checked build (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzer) in the folder given, by default
# build-asan/ beside build/. It compiles every source file on its own, with
# neither unity builds nor precompiled headers, so a file that does not
# include what it uses fails here, however the ordinary build groups it. The ordinary build's CTest runs this as the
# test checked_build, which the sanitizers and fuzz tests need: it builds
# while the tests that do not need it run.
#
#   scripts/checked-build.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
checked="${1:-${HOPSEL_BUILD_DIR:-$root/build}-asan}"

# A checked build made before it compiled file by file is configured anew.
if [[ ! -f "$checked/build.ninja" ]] ||
    ! grep -q '^HOPSEL_UNITY_BUILD:BOOL=OFF' "$checked/CMakeCache.txt" 2>/dev/null; then
    if ! CC=clang CXX=clang++ cmake -S "$root" -B "$checked" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DBUILD_TESTING=ON -DHOPSEL_BENCHMARKS=OFF -DHOPSEL_SANITIZE=ON -DHOPSEL_FUZZER=ON \
        -DHOPSEL_UNITY_BUILD=OFF -DHOPSEL_PRECOMPILED_HEADERS=OFF; then
        echo "checked-build.sh: the checked build cannot be configured" >&2
        exit 1
    fi
fi
# One compile per core: the tests of the ordinary build run beside it.
if ! cmake --build "$checked" --parallel "$(nproc)"; then
    echo "checked-build.sh: the checked build failed" >&2
    # Programs of an earlier build must not pass for this one: without them
    # the sanitizers and fuzz tests fail, and the next run configures anew.
    rm -f "$checked/build.ninja" "$checked/CTestTestfile.cmake" "$checked/tests/fuzz/hopsel-fuzz"
    exit 1
fi
# The fuzzer's failures of an earlier run; the corpus it grew stays.
rm -rf "$checked/fuzz/failures"
