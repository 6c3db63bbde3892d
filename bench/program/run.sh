#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole-program benchmark: hopsel against a bare Qt window and a bare
# SDL2 window on one private Xvfb (CPU over play, peak memory, start-up, the
# physics tick's rate). Run by hand, not in CI; it takes about five minutes.
# With --latency first: the time from a key-down to the window showing it,
# hopsel beside a bare SDL2 loop and a bare Qt widget ticking at 64 Hz
# (latency.py; about three minutes a run). With --callgrind first: the
# instructions of 20 s of play, hopsel and the bare Qt window each under
# valgrind's callgrind, and hopsel's top functions (callgrind_play.py; a
# busy machine does not change them).
#
#   bench/program/run.sh [measure.py options, e.g. --rounds 5]
#   bench/program/run.sh --latency [latency.py options, e.g. --runs 3]
#   bench/program/run.sh --callgrind [callgrind_play.py options]
#   bench/program/run.sh [--latency|--callgrind] --help   the options, without building
#
# Installs what is missing (apt-get; sudo when not root), builds the game
# with scripts/setup.sh and the baselines in build/program-bench, then
# measures with measure.py or latency.py, which stand on the end-to-end
# tests' desktop (tests/e2e/). See bench/README.md for what each figure
# means.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"
# Debian's python3, the one python3-xlib belongs to.
python=/usr/bin/python3
[[ -x $python ]] || python=python3

script=measure.py
if [[ ${1:-} == --latency ]]; then
    script=latency.py
    shift
elif [[ ${1:-} == --callgrind ]]; then
    script=callgrind_play.py
    shift
fi

for arg in "$@"; do
    if [[ $arg == -h || $arg == --help ]]; then
        sed -n '3,/^set /{/^#/s/^# \{0,1\}//p}' "${BASH_SOURCE[0]}"
        echo
        exec "$python" "$here/$script" --help
    fi
done

# The game as a player builds it (scripts/setup.sh: RelWithDebInfo).
"$root/scripts/setup.sh" --also xvfb xdotool x11-utils python3 python3-xlib libsdl2-dev pkg-config valgrind
cmake --build "$build" --target hopsel

# The baselines, with the same build type.
if [[ ! -f "$build/program-bench/build.ninja" ]]; then
    cmake -S "$here" -B "$build/program-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build/program-bench"

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
if [[ $script == callgrind_play.py ]]; then
    exec "$python" "$here/callgrind_play.py" "$build/src/app/hopsel" "$build/program-bench/bare-qt-window" "$@"
fi
if [[ $script == latency.py ]]; then
    exec "$python" "$here/latency.py" "$build/src/app/hopsel" \
        "$build/program-bench/bare-qt-square" "$build/program-bench/bare-sdl-square" "$@"
fi
exec "$python" "$here/measure.py" "$build/src/app/hopsel" \
    "$build/program-bench/bare-qt-window" "$build/program-bench/bare-sdl-window" "$@"
