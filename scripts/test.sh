#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Hopsel and runs every test headless: the
# unit tests on Qt's offscreen platform, the end-to-end tests against the
# real program in a private Xvfb server, the soak, and, from a second build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, with
# clang), the unit tests again and a minute of fuzzing. Extra arguments go to
# ctest, e.g. `scripts/test.sh -L unit`.
#
# Every stage ends up in CTest's summary, the last lines printed: a checked
# build that fails to build shows as failing sanitizers and fuzz tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"
checked="${build}-asan"

stage() { echo "== $1 ($(date -u +%H:%M:%S))"; }

stage "the game, the tests and the benchmarks"
"$root/scripts/setup.sh" --tests

stage "the checked build in $checked"
if [[ ! -f "$checked/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$checked" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
        -DBUILD_TESTING=ON -DHOPSEL_BENCHMARKS=OFF -DHOPSEL_SANITIZE=ON -DHOPSEL_FUZZER=ON ||
        echo "test.sh: the checked build cannot be configured; its tests will fail" >&2
fi
if ! cmake --build "$checked"; then
    echo "test.sh: the checked build failed; its tests will fail" >&2
    # Programs of an earlier build must not pass for this one: without them
    # the sanitizers and fuzz tests fail, and the next run configures anew.
    rm -f "$checked/build.ninja" "$checked/CTestTestfile.cmake" "$checked/tests/fuzz/hopsel-fuzz"
fi
# The fuzzer's failures of an earlier run; the corpus it grew stays.
rm -rf "$checked/fuzz/failures"

stage "the tests"
cd "$build"
exec ctest --output-on-failure --timeout 300 "$@"
