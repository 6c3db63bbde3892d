#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Hopsel and runs every test headless: the
# unit tests on Qt's offscreen platform, the end-to-end tests against the
# real program in a private Xvfb server, the soak, and, from a second build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, with
# clang), the unit tests again and a minute of fuzzing. Extra arguments go to
# ctest, e.g. `scripts/test.sh -L unit`.
#
# The tests run in parallel, one per core. The checked build is itself a
# test (checked_build, scripts/checked-build.sh), which the sanitizers and
# fuzz tests need: it builds while the others run, and only when a test that
# needs it is asked for. Every stage ends up in CTest's summary, the last
# lines printed: a checked build that fails to build shows as a failing
# checked_build, and the sanitizers and fuzz tests as not run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"

stage() { echo "== $1 ($(date -u +%H:%M:%S))"; }

stage "the game, the tests and the benchmarks"
"$root/scripts/setup.sh" --tests

stage "the tests"
cd "$build"
exec ctest --output-on-failure --timeout 300 --parallel "$(nproc)" "$@"
