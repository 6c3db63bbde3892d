#!/usr/bin/env bash
# Installs what is missing, builds Hopsel and runs every test headless: the
# unit tests on Qt's offscreen platform and the end-to-end tests against
# the real program in a private Xvfb server. Extra arguments go to ctest,
# e.g. `scripts/test.sh -L unit`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh" --tests
cd "$build"
exec ctest --output-on-failure --timeout 300 "$@"
