#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building Hopsel needs and is missing, then configures and
# builds it in build/. Safe to run again: it installs nothing that is there
# and rebuilds only what changed.
#
#   scripts/setup.sh            the game
#   scripts/setup.sh --tests    the game, the tests and the benchmarks
#   scripts/setup.sh [--tests] --also PACKAGE...
#                               and these Debian packages besides (the
#                               whole-program benchmark's tools)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HOPSEL_BUILD_DIR:-$root/build}"

tests=false
also=()
while (($#)); do
    case "$1" in
    --tests) tests=true ;;
    --also)
        shift
        also=("$@")
        break
        ;;
    *)
        echo "setup.sh: unknown option '$1'; usage: scripts/setup.sh [--tests] [--also PACKAGE...]" >&2
        exit 2
        ;;
    esac
    shift
done

# Only names that Debian 12 and 13 both have: libclang-rt-dev is the runtime
# (sanitizers, libFuzzer) of whatever clang is the release's default.
#
# qt6-wayland: on a Wayland desktop the game's windows are the
# compositor's own, not X windows by way of Xwayland. The bell is the
# desktop's event sound: libcanberra plays it, libcanberra-pulse reaches
# the session's sound server (PulseAudio, or PipeWire's), the freedesktop
# sound theme has the sound, and GLib's GSettings holds the desktop's
# setting for event sounds. libsdl2-dev: SDL's game-controller part
# reads the pads (Qt has none) and knows the common ones by its mappings.
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-wayland libgl-dev fonts-dejavu-core
          libcanberra-dev libglib2.0-dev libcanberra-pulse sound-theme-freedesktop libsdl2-dev)
# qt6-l10n-tools and qt6-tools-dev: lupdate and lrelease, and CMake's
# LinguistTools package that runs them, make the game's translations.
packages+=(qt6-l10n-tools qt6-tools-dev)
# gettext and po4a: the build merges the translations of po/ into the
# desktop entry, the metainfo (msgfmt) and the manual pages (po4a).
packages+=(gettext po4a)
if $tests; then
    # pulseaudio and its tools: the bell's tests start a sound server of
    # their own and record it; gsettings-desktop-schemas: GNOME's setting
    # for event sounds, which the bell's tests set; x11-xserver-utils: xset,
    # with which bench/program/recording_size.py sets the key repeat rate;
    # umockdev, gir1.2-umockdev-1.0 and python3-gi: a pad made of a fake
    # evdev device, which the pad's end-to-end test plays with on machines
    # that have no input devices.
    # at-spi2-core and python3-pyatspi: the accessibility bus and the
    # screen reader's library, with which the accessibility test reads the
    # menu as a screen reader does.
    # dconf-gsettings-backend: the desktop's settings as GNOME keeps them,
    # watched over the session bus, which the services' test kills.
    packages+=(googletest libgtest-dev libbenchmark-dev locales
               pulseaudio pulseaudio-utils gsettings-desktop-schemas
               xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick python3 python3-xlib
               desktop-file-utils appstream dpkg-dev file lintian man-db
               openbox xfwm4 xfconf dbus-daemon weston sway grim wtype
               clang libclang-rt-dev llvm umockdev gir1.2-umockdev-1.0 python3-gi
               at-spi2-core python3-pyatspi dconf-gsettings-backend)
fi
packages+=("${also[@]}")

sudo_if_needed() {
    if [[ $(id -u) -ne 0 ]]; then sudo "$@"; else "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    sudo_if_needed apt-get update -q
    # Name what the package sources lack instead of apt's bare "Unable to
    # locate package".
    unavailable=()
    for package in "${missing[@]}"; do
        candidate="$(apt-cache policy "$package" 2>/dev/null | awk '$1 == "Candidate:" {print $2}')"
        if [[ -z "$candidate" || "$candidate" == "(none)" ]]; then
            unavailable+=("$package")
        fi
    done
    if ((${#unavailable[@]})); then
        echo "setup.sh: this system's package sources offer no ${unavailable[*]};" \
            "Hopsel is tested on Debian 12 and 13, see the README" >&2
        exit 1
    fi
    sudo_if_needed apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The caption test checks that a decimal-comma locale does not leak into
# the stamina text; it needs one such locale on the machine.
if $tests && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo_if_needed localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

# The game alone needs no test libraries; the tests build everything, with
# every compiler warning an error.
configured_for_tests() {
    grep -q '^BUILD_TESTING:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null &&
        grep -q '^HOPSEL_BENCHMARKS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null &&
        grep -q '^HOPSEL_WERROR:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null
}
if $tests; then
    if [[ ! -f "$build/build.ninja" ]] || ! configured_for_tests; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING=ON -DHOPSEL_BENCHMARKS=ON -DHOPSEL_WERROR=ON
    fi
    cmake --build "$build"
else
    if [[ ! -f "$build/build.ninja" ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    fi
    cmake --build "$build" --target hopsel
fi
