#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the translation templates and every language's .po file up to
# date with the English sources: the desktop entry and the metainfo
# (po/desktop) and the manual page (po/man). A changed English text comes
# back in each .po file marked fuzzy, a new one untranslated; translate
# those, then build.
#
#   po/update.sh          updates the files in po/
#   po/update.sh DIR      writes the updated files into DIR/po instead,
#                         leaving po/ as it is (the translations test)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root}"
app_id=io.github.hopsel.Hopsel

mkdir -p "$out/po/desktop" "$out/po/man"
pot="$out/po/desktop/hopsel-desktop.pot"
(cd "$root" && xgettext --from-code=UTF-8 --package-name=hopsel \
    --msgid-bugs-address=https://github.com/hopsel/hopsel/issues \
    -o "$pot" "dist/$app_id.desktop" "dist/$app_id.metainfo.xml")
# The sources are UTF-8; so msginit makes a new language's file.
sed -i 's/charset=CHARSET/charset=UTF-8/' "$pot"
while IFS= read -r language; do
    [[ -z "$language" || "$language" == \#* ]] && continue
    msgmerge --quiet --no-wrap --previous -o "$out/po/desktop/$language.po.new" \
        "$root/po/desktop/$language.po" "$pot"
    mv "$out/po/desktop/$language.po.new" "$out/po/desktop/$language.po"
done <"$root/po/desktop/LINGUAS"

# po4a reads the page and the .po files from the sources and writes what it
# updates into the output folder.
(cd "$out" && po4a --no-translations --srcdir "$root" --destdir "$out" "$root/po/man/po4a.cfg" >/dev/null)
