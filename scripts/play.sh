#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Hopsel and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
exec "$build/src/app/hopsel" "$@"
