#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the README's two commands as a new user would, on a pristine Debian
# root made with debootstrap: for maintainers, by hand, before a release.
# It takes an hour or more and is no part of the test command.
#
#   sudo scripts/pristine-check.sh [--cache-tarball FILE] [--logs DIR] [--desktops] RELEASE
#
# RELEASE is a Debian suite debootstrap knows (bookworm, trixie, ...).
# In the new root, as root, with no display and no terminal (a clean
# environment, standard input from /dev/null, no controlling terminal), it
# runs on a clean `git archive` of HEAD (never the work tree with its
# builds):
#
#   1. scripts/play.sh  on the untouched root: it installs what the game
#                       needs, builds it, and the game, having no display,
#                       must refuse with its one-line message and status 1;
#   2. scripts/test.sh  installs what the tests need, builds both builds and
#                       runs every test; CTest's summary is printed;
#   3. scripts/play.sh  again, on a private Xvfb started inside the root
#                       (test.sh installed it): the game has started when
#                       its menu window "Hopsel ;)" is shown; the script then
#                       closes that window as the close button would, and
#                       the game must end with status 0.
#
# It prints each command's exit status and ends with status 0 only when all
# three (four with --desktops) went as said. The full output of each goes to
# DIR (default: a new folder under /var/tmp, named at the end). On every way out the processes
# started in the root are stopped, what was mounted there is unmounted and
# the root is removed.
#
# --cache-tarball FILE keeps the packages debootstrap downloads in FILE and
# reuses them on the next run (made when FILE does not exist yet). Without
# it every run starts from the mirror.
#
# --desktops adds a fourth step after the others: it installs KWin and
# mutter into the root (about 400 MB, too big for the test command) and
# runs tests/e2e/scale_desktop_test.py on each, headless at scale 1.5: the
# game's own buffers must hold only its pictures' colours, in whole blocks.
# mutter is scaled with gdctl, which mutter has from version 48 (Debian 13);
# without it that run is skipped and said so.
set -euo pipefail

usage() {
    echo "usage: $0 [--cache-tarball FILE] [--logs DIR] [--desktops] RELEASE" >&2
    exit 2
}

cache=""
logs=""
release=""
desktops=false
while (($#)); do
    case "$1" in
    --cache-tarball) (($# >= 2)) || usage; cache=$(realpath -m -- "$2"); shift 2 ;;
    --logs) (($# >= 2)) || usage; logs=$(realpath -m -- "$2"); shift 2 ;;
    --desktops) desktops=true; shift ;;
    -*) usage ;;
    *) [[ -z "$release" ]] || usage; release=$1; shift ;;
    esac
done
[[ -n "$release" ]] || usage
# The release ends up in a URL and a path: a plain suite name only.
[[ "$release" =~ ^[a-z][a-z0-9-]*$ ]] || { echo "$0: not a Debian release name: $release" >&2; exit 2; }

[[ $(id -u) -eq 0 ]] || { echo "$0: debootstrap and chroot need root; run it with sudo" >&2; exit 2; }
for tool in debootstrap git chroot setsid mount; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install debootstrap git)" >&2; exit 2; }
done
[[ -f /usr/share/debootstrap/scripts/$release ]] ||
    { echo "$0: this debootstrap does not know the release $release" >&2; exit 2; }

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mirror=http://deb.debian.org/debian
clean_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
started=$(date +%s)

if [[ -z "$logs" ]]; then
    logs=$(mktemp -d "/var/tmp/hopsel-pristine-$release-logs.XXXXXX")
fi
mkdir -p "$logs"
work=$(mktemp -d "/var/tmp/hopsel-pristine-$release.XXXXXX")
root="$work/root"

say() { echo "== $* ($(date -u +%H:%M:%S))"; }

# Every process whose root is ours was started by this script.
processes_in_root() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ "$(readlink "$proc/root" 2>/dev/null)" == "$root" ]] && echo "${proc#/proc/}"
    done
    return 0
}

mounts_under_root() {
    awk -v root="$root" '$2 == root || index($2, root "/") == 1 {print $2}' /proc/self/mounts | sort -r
}

cleanup() {
    local status=$?
    trap - EXIT INT TERM
    local pids
    pids=$(processes_in_root)
    if [[ -n "$pids" ]]; then
        kill -TERM $pids 2>/dev/null || true
        for _ in $(seq 50); do
            [[ -z "$(processes_in_root)" ]] && break
            sleep 0.1
        done
        pids=$(processes_in_root)
        [[ -z "$pids" ]] || kill -KILL $pids 2>/dev/null || true
    fi
    local mount_point
    for mount_point in $(mounts_under_root); do
        umount "$mount_point" 2>/dev/null || umount --lazy "$mount_point" || true
    done
    if [[ -n "$(mounts_under_root)" ]]; then
        # Never remove through something still mounted.
        echo "pristine-check: still mounted, $work left in place: $(mounts_under_root | tr '\n' ' ')" >&2
    else
        rm -rf --one-file-system "$work"
    fi
    echo "pristine-check: logs in $logs; $(( ($(date +%s) - started) / 60 )) minutes in all"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits for a background job so that a signal to this script is handled at
# once, not after the job; returns the job's status.
wait_for() {
    local status=0
    wait "$1" || status=$?
    return "$status"
}

make_root() {
    say "debootstrap $release into $root"
    local args=(--variant=minbase)
    if [[ -n "$cache" ]]; then
        if [[ ! -f "$cache" ]]; then
            say "downloading the packages into $cache"
            debootstrap "${args[@]}" --make-tarball="$cache" "$release" "$work/tarball" "$mirror" \
                >"$logs/debootstrap.log" 2>&1 &
            wait_for $! || { tail -n 20 "$logs/debootstrap.log" >&2; return 1; }
        fi
        args+=(--unpack-tarball="$cache")
    fi
    debootstrap "${args[@]}" "$release" "$root" "$mirror" >>"$logs/debootstrap.log" 2>&1 &
    wait_for $! || { tail -n 20 "$logs/debootstrap.log" >&2; return 1; }

    # No package's service starts inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"

    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

    # The committed project, nothing of the work tree.
    mkdir -p "$root/root/hopsel"
    git -C "$repo" archive --format=tar HEAD | tar -x -C "$root/root/hopsel"
    say "HEAD is $(git -C "$repo" rev-parse --short HEAD)"
}

# Runs a command in the root's project folder as root, with a clean
# environment (plus the given NAME=VALUE words), no terminal and no input.
in_root() {
    local env=()
    while [[ "${1:-}" == *=* ]]; do env+=("$1"); shift; done
    env -i PATH="$clean_path" HOME=/root "${env[@]}" \
        setsid --wait chroot "$root" /bin/sh -c 'cd /root/hopsel && exec "$@"' sh "$@" </dev/null
}

# 1: play.sh on the untouched root, no display.
play_without_display() {
    say "scripts/play.sh, no display"
    local status=0
    in_root scripts/play.sh >"$logs/play-no-display.log" 2>&1 &
    wait_for $! || status=$?
    echo "scripts/play.sh (no display): exit status $status"
    tail -n 1 "$logs/play-no-display.log"
    play_first_status=$status
    # It built the game, which then said why it cannot open a window.
    [[ $status -eq 1 && -x "$root/root/hopsel/build/src/app/hopsel" ]] &&
        grep -q '^hopsel: cannot open a window: no display' "$logs/play-no-display.log"
}

# 2: test.sh, which prints CTest's summary last.
run_tests() {
    say "scripts/test.sh"
    local status=0
    in_root scripts/test.sh >"$logs/test.log" 2>&1 &
    wait_for $! || status=$?
    echo "scripts/test.sh: exit status $status"
    echo "-- CTest's summary:"
    sed -n '/tests passed, .* tests failed out of/,$p' "$logs/test.log"
    test_status=$status
    return "$status"
}

# 3: play.sh on a private Xvfb inside the root; started means its menu
# window is shown.
play_on_private_display() {
    say "scripts/play.sh on a private Xvfb inside the root"
    rm -f "$root/tmp/display"
    in_root sh -c 'exec Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>/tmp/display' \
        >"$logs/xvfb.log" 2>&1 &
    local display=""
    for _ in $(seq 600); do
        display=$(cat "$root/tmp/display" 2>/dev/null || true)
        [[ "$display" =~ ^[0-9]+$ ]] && break
        sleep 0.1
    done
    [[ "$display" =~ ^[0-9]+$ ]] || { echo "the private Xvfb did not start" >&2; cat "$logs/xvfb.log" >&2; return 1; }

    in_root DISPLAY=":$display" scripts/play.sh >"$logs/play.log" 2>&1 &
    local game=$! window=""
    for _ in $(seq 1200); do
        window=$(in_root DISPLAY=":$display" xdotool search --onlyvisible --name '^Hopsel ;\)$' 2>/dev/null | head -n 1 || true)
        [[ -n "$window" ]] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z "$window" ]]; then
        local status=0
        kill -0 "$game" 2>/dev/null || { wait "$game" || status=$?; }
        echo "scripts/play.sh: no window \"Hopsel ;)\" shown (the game's status: $status)"
        tail -n 20 "$logs/play.log"
        return 1
    fi
    echo "scripts/play.sh: the game started: window $window \"Hopsel ;)\" is shown on :$display"

    # What the close button does; closing the menu window ends the game.
    in_root DISPLAY=":$display" WINDOW="$window" python3 -c '
import os
from Xlib import X, display, protocol
x = display.Display()
window = x.create_resource_object("window", int(os.environ["WINDOW"]))
protocols = x.intern_atom("WM_PROTOCOLS")
delete = x.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0])))
x.sync()
'
    for _ in $(seq 600); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    local status=0
    if kill -0 "$game" 2>/dev/null; then
        echo "scripts/play.sh: the game did not end when its menu window was closed"
        return 1
    fi
    wait "$game" || status=$?
    echo "scripts/play.sh: the menu window was closed; exit status $status"
    play_status=$status
    return "$status"
}

# 4 (--desktops): the scale test on KWin and mutter, headless at 1.5, on the
# build test.sh made.
scale_on_desktops() {
    say "KWin and mutter at scale 1.5"
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        kwin-wayland kwin-common libkscreen-bin mutter dbus-daemon >"$logs/desktops-install.log" 2>&1 &
    wait_for $! || { echo "installing KWin and mutter failed"; tail -n 20 "$logs/desktops-install.log"; return 1; }
    local desktop status failed=0
    for desktop in kwin mutter; do
        if [[ $desktop == mutter && ! -x "$root/usr/bin/gdctl" ]]; then
            echo "scale_desktop_test.py mutter: skipped, this mutter has no gdctl to set its scale"
            continue
        fi
        status=0
        in_root python3 tests/e2e/scale_desktop_test.py "$desktop" build/tests/e2e/hopsel-wayland-session \
            build/src/app/hopsel-replay /tmp/scale-shots-$desktop 1.5 >"$logs/scale-$desktop.log" 2>&1 &
        wait_for $! || status=$?
        echo "scale_desktop_test.py $desktop at 1.5: exit status $status"
        grep -E '^(ok|FAILED):' "$logs/scale-$desktop.log" || tail -n 5 "$logs/scale-$desktop.log"
        ((status == 0)) || failed=1
    done
    desktops_status=$failed
    return "$failed"
}

main() {
    play_first_status=-
    test_status=-
    play_status=-
    desktops_status=-
    local failed=0
    make_root
    play_without_display || failed=1
    run_tests || failed=1
    play_on_private_display || failed=1
    if $desktops; then
        scale_on_desktops || failed=1
    fi

    say "summary for $release"
    echo "scripts/play.sh, no display:    exit status $play_first_status (1 and the game's message expected)"
    echo "scripts/test.sh:                exit status $test_status"
    echo "scripts/play.sh, private Xvfb:  exit status $play_status (0 after the menu window was closed)"
    if $desktops; then
        echo "KWin and mutter at 1.5:         status $desktops_status (0: the game's buffers crisp on each)"
    fi
    return "$failed"
}

# One line, read whole before it runs: editing this file during a run that
# takes an hour cannot change what the run does next.
main; exit $?
