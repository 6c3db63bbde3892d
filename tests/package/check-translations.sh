#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text of the desktop entry, the metainfo and the manual page has a
# translation in every language, as current as the English sources: the
# .po files are brought up to date in a scratch folder (po/update.sh), and
# a text left untranslated or changed since its translation (fuzzy) fails
# with its language and its English words. The desktop files and the manual
# page speak the same languages.
#
#   check-translations.sh SOURCE-DIR SCRATCH
set -euo pipefail
source_dir=$1 scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch"
"$source_dir/po/update.sh" "$scratch"

desktop_languages="$(grep -v '^#' "$source_dir/po/desktop/LINGUAS" | grep . | sort | xargs)"
man_languages="$(sed -n 's/^\[po4a_langs\][[:space:]]*//p' "$source_dir/po/man/po4a.cfg" | xargs -n1 | sort | xargs)"
if [[ "$desktop_languages" != "$man_languages" ]]; then
    echo "FAIL: the desktop files speak $desktop_languages (po/desktop/LINGUAS)," \
        "the manual page $man_languages (po/man/po4a.cfg)" >&2
    exit 1
fi

missing=0
for part in desktop man; do
    for language in $desktop_languages; do
        po="$scratch/po/$part/$language.po"
        for kind in untranslated only-fuzzy; do
            # The English words of each such text, one a line.
            words="$(msgattrib --"$kind" --no-obsolete --no-wrap "$po" |
                sed -n 's/^msgid "\(..*\)"$/\1/p')"
            if [[ -n "$words" ]]; then
                while IFS= read -r text; do
                    echo "FAIL: po/$part/$language.po: ${kind#only-} \"$text\"" >&2
                done <<<"$words"
                missing=1
            fi
        done
    done
done
if ((missing)); then
    echo "translate the texts above in po/ (po/update.sh brings the files up to date first)" >&2
    exit 1
fi
echo "every text is translated in $desktop_languages"
