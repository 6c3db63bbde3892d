#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The checks on what Hopsel installs and on its Debian package.
#
#   check-package.sh install  BUILD SCRATCH  cmake --install into SCRATCH: the
#                                            expected files, the desktop
#                                            entry and metainfo validate, and
#                                            each language is in them and
#                                            has its manual page
#   check-package.sh deb      BUILD OUT      builds the .deb into OUT with cpack
#   check-package.sh contents DEB            the package holds exactly the
#                                            expected files and dependencies
#   check-package.sh lintian  DEB            lintian finds no error
#   check-package.sh starts   DEB SCRATCH    the packaged game, unpacked into
#                                            SCRATCH, shows its menu window in
#                                            a private Xvfb and runs until
#                                            killed
set -euo pipefail

app_id=io.github.hopsel.Hopsel
# The folder of Debian's own libraries for this machine: x86_64-linux-gnu.
multiarch="$(gcc -print-multiarch)"
icon_sizes=(16 24 32 48 64 128 256)
# The languages the desktop entry, the metainfo and the manual page speak
# besides English (po/desktop/LINGUAS, po/man/po4a.cfg).
languages=(de fr es)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The files both layouts share, relative to the prefix.
desktop_files() {
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
}

# The translated manual pages, relative to the prefix, with the suffix $1.
translated_man_pages() {
    local language
    for language in "${languages[@]}"; do
        echo "share/man/$language/man6/hopsel.6${1:-}"
    done
}

# Each language has its entries in the installed desktop entry and
# metainfo, and its manual page reads without a warning and names the game
# for whatis and apropos.
check_translations() {
    local prefix=$1 language key element
    local desktop="$prefix/share/applications/$app_id.desktop"
    local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    for language in "${languages[@]}"; do
        for key in Name GenericName Comment Keywords; do
            grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no $key[$language]"
        done
        for element in name summary p li; do
            grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
                fail "the metainfo has no <$element xml:lang=\"$language\">"
        done
        local page="$prefix/share/man/$language/man6/hopsel.6"
        ! cmp -s "$page" "$prefix/share/man/man6/hopsel.6" || fail "$page is the English page"
        man --warnings=all -l "$page" 2>&1 >/dev/null | (! grep .) || fail "man warns about $page"
        lexgrog "$page" | grep -q ': "hopsel - ' || fail "$page names no game for whatis: $(lexgrog "$page")"
    done
}

# Prints the differences and fails when the two lists are not the same set.
same_files() {
    local what=$1 expected=$2 actual=$3
    if ! diff -u <(sort <<<"$expected") <(sort <<<"$actual") >&2; then
        fail "$what: the files above differ from the expected list (- expected, + found)"
    fi
}

# The program names its sound module by its place relative to the program,
# and the module is there: the bell loads it from there at its first ring.
# The program has no library search path of its own.
module_found() {
    local program=$1 named
    ! readelf -d "$program" | grep -q -E '\((RUNPATH|RPATH)\)' ||
        fail "$program has a library search path: $(readelf -d "$program" | grep -E 'R(UN)?PATH')"
    named="$(grep -a -o -m1 '\$ORIGIN/[[:graph:]]*/libhopsel-sound\.so' "$program" | head -n1)"
    [[ -n "$named" ]] || fail "$program names no sound module relative to itself"
    local module
    module="$(dirname "$program")/${named#\$ORIGIN/}"
    [[ -f "$module" ]] || fail "$program does not find its sound module: no $module"
    readelf -d "$module" | grep -q 'NEEDED.*libcanberra' || fail "$module does not link libcanberra"
}

check_install() {
    local build=$1 scratch=$2
    rm -rf "$scratch"
    cmake --install "$build" --prefix "$scratch" >/dev/null
    local expected
    expected="$(printf '%s\n' bin/hopsel "lib/$multiarch/hopsel/libhopsel-sound.so" share/man/man6/hopsel.6 \
        share/doc/hopsel/LICENSE; desktop_files; translated_man_pages)"
    same_files "cmake --install" "$expected" "$(cd "$scratch" && find . -type f -printf '%P\n')"
    [[ -x "$scratch/bin/hopsel" ]] || fail "bin/hopsel is not executable"
    module_found "$scratch/bin/hopsel"

    desktop-file-validate "$scratch/share/applications/$app_id.desktop" ||
        fail "desktop-file-validate rejects the desktop entry"
    appstreamcli validate --pedantic --no-net "$scratch/share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli rejects the metainfo"
    # The menu entry starts the installed program and shows the installed icon.
    grep -qx "Exec=hopsel" "$scratch/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not start hopsel"
    grep -qx "Icon=$app_id" "$scratch/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not name the installed icon"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
        "$scratch/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo does not launch the installed desktop entry"
    man --warnings=all -l "$scratch/share/man/man6/hopsel.6" 2>&1 >/dev/null | (! grep .) ||
        fail "man warns about the manual page"
    check_translations "$scratch"
    echo "installed and validated: $(wc -l <<<"$expected") files"
}

build_deb() {
    local build=$1 out=$2
    rm -rf "$out"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out"
    local debs=("$out"/hopsel_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single hopsel_*.deb in $out"
}

# The installed package that holds a shared library, without its
# architecture: libqt6core6t64:amd64 -> libqt6core6t64.
library_package() {
    local soname=$1 packages
    packages="$(dpkg -S "*/$soname" 2>/dev/null | awk -F': ' 'NF == 2 && $1 !~ / / {sub(/:.*/, "", $1); print $1}' | sort -u)"
    [[ -n "$packages" ]] || fail "no installed package holds $soname"
    [[ $(wc -l <<<"$packages") -eq 1 ]] || fail "more than one package holds $soname: $packages"
    echo "$packages"
}

check_contents() {
    local deb=$1
    local expected
    expected="$(printf '%s\n' usr/games/hopsel "usr/lib/$multiarch/hopsel/libhopsel-sound.so" share/man/man6/hopsel.6.gz \
        share/doc/hopsel/copyright share/doc/hopsel/changelog.gz; desktop_files; translated_man_pages .gz)"
    expected="$(sed 's|^share/|usr/share/|' <<<"$expected")"
    # dpkg-deb lists ./usr/..., directories with a trailing slash.
    same_files "dpkg-deb -c" "$expected" \
        "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||')"

    [[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "the package is not in section games"
    local depends recommends
    depends="$(dpkg-deb -f "$deb" Depends)"
    recommends="$(dpkg-deb -f "$deb" Recommends)"
    # The game needs these libraries (Qt; libcanberra and GLib for the
    # bell, which its sound module links; SDL2 for the pads); Depends must name the package that holds each on this system,
    # whatever the release calls it (Debian 13's libqt6core6t64 is Debian
    # 12's libqt6core6, rebuilt for a 64-bit time_t).
    local soname package
    for soname in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libcanberra.so.0 libglib-2.0.so.0 \
        libSDL2-2.0.so.0; do
        package="$(library_package "$soname")"
        grep -Eq "(^|[ ,|])$package( |,|\$)" <<<"$depends" ||
            fail "Depends lacks $package, which holds $soname: $depends"
    done
    local expected_recommends="qt6-wayland, libcanberra-pulse, sound-theme-freedesktop"
    [[ "$recommends" == "$expected_recommends" ]] ||
        fail "Recommends is not $expected_recommends: $recommends"
    echo "Depends: $depends"
    echo "Recommends: $recommends"
}

check_lintian() {
    local deb=$1
    # Errors fail the check; warnings and notes are printed for the record.
    lintian --fail-on error --display-info --pedantic --tag-display-limit 0 "$deb" ||
        fail "lintian reports errors on $deb"
}

check_starts() {
    local deb=$1 scratch=$2
    rm -rf "$scratch"
    mkdir -p "$scratch"
    dpkg-deb -x "$deb" "$scratch/root"
    module_found "$scratch/root/usr/games/hopsel"
    local log="$scratch/hopsel.log"
    # Both stop with this script, however it ends.
    xvfb="" game=""
    trap 'kill $game $xvfb 2>/dev/null || true' EXIT
    # A private X server; the game has started when its menu window shows.
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    xvfb=$!
    local display=""
    for _ in $(seq 600); do
        display="$(cat "$scratch/display")"
        [[ "$display" =~ ^[0-9]+$ ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [[ "$display" =~ ^[0-9]+$ ]] || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; }

    env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOPSEL_QT_MESSAGES=1 \
        "$scratch/root/usr/games/hopsel" >"$log" 2>&1 &
    game=$!
    local window=""
    for _ in $(seq 600); do
        window="$(DISPLAY=":$display" xdotool search --onlyvisible --name '^Hopsel ;\)$' 2>/dev/null || true)"
        [[ -n "$window" ]] && break
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    if ! kill -0 "$game" 2>/dev/null; then
        local status=0
        wait "$game" || status=$?
        cat "$log" >&2
        fail "the packaged hopsel ended by itself with status $status"
    fi
    if [[ -z "$window" ]]; then
        cat "$log" >&2
        fail "the packaged hopsel showed no window \"Hopsel ;)\" within a minute"
    fi
    kill -TERM "$game"
    local status=0
    wait "$game" || status=$?
    game=""
    # 128 + SIGTERM: it was still running when it was stopped.
    [[ $status -eq 143 ]] || fail "the packaged hopsel ended with status $status, not by the signal"
    echo "the packaged hopsel showed its menu window \"Hopsel ;)\" and ran until it was stopped"
}

case "${1:-}" in
install) check_install "$2" "$3" ;;
deb) build_deb "$2" "$3" ;;
contents) check_contents "$2" ;;
lintian) check_lintian "$2" ;;
starts) check_starts "$2" "$3" ;;
*) fail "usage: $0 install|deb|contents|lintian|starts ..." ;;
esac
