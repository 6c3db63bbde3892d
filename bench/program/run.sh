#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole-program benchmark: hopsel against a bare Qt window and a bare
# SDL2 window on one private Xvfb (CPU over play, peak memory, start-up, the
# physics tick's rate). Run by hand, not in CI; it takes about five minutes.
#
#   bench/program/run.sh [measure.py options, e.g. --rounds 5]
#   bench/program/run.sh --help      the options, without building anything
#
# Installs what is missing (apt-get; sudo when not root), builds the game
# with scripts/setup.sh and the two baselines in build/program-bench, then
# measures with measure.py, which stands on the end-to-end tests' desktop
# (tests/e2e/). See bench/README.md for what each figure means.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"
# Debian's python3, the one python3-xlib belongs to.
python=/usr/bin/python3
[[ -x $python ]] || python=python3

for arg in "$@"; do
    if [[ $arg == -h || $arg == --help ]]; then
        sed -n '3,/^set /{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"
        echo
        exec "$python" "$here/measure.py" --help
    fi
done

# The game as a player builds it (scripts/setup.sh: RelWithDebInfo).
"$root/scripts/setup.sh" --also xvfb xdotool x11-utils python3 python3-xlib libsdl2-dev pkg-config
cmake --build "$build" --target hopsel

# The baselines, with the same build type.
if [[ ! -f "$build/program-bench/build.ninja" ]]; then
    cmake -S "$here" -B "$build/program-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build/program-bench"

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
exec "$python" "$here/measure.py" "$build/src/app/hopsel" \
    "$build/program-bench/bare-qt-window" "$build/program-bench/bare-sdl-window" "$@"
