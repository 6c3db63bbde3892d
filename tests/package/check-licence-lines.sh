#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, build and script file of the project names its licence in an
# SPDX line near its top, so a file copied out of the tree still says under
# which terms it may be used.
#
#   check-licence-lines.sh SOURCE-DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files)
else
    files=$(find . -path ./build -prune -o -path './build-*' -prune -o -type f -print | sed 's|^\./||')
fi
missing=0
while IFS= read -r file; do
    case "$file" in
        *.cpp | *.h | *.py | *.sh | *.cmake | *CMakeLists.txt | .ci/run | *.supp | *.desktop | *.metainfo.xml | *.6) ;;
        *) continue ;;
    esac
    # Read by the shell itself: two programs started for each of some
    # hundreds of files took most of this test's time on a busy machine.
    named=0
    for _ in 1 2 3; do
        IFS= read -r line || [[ -n "$line" ]] || break
        if [[ "$line" == *'SPDX-License-Identifier: MIT'* ]]; then
            named=1
            break
        fi
    done <"$file"
    if ((!named)); then
        echo "no SPDX licence line in the first three lines of $file" >&2
        missing=1
    fi
done <<<"$files"
if ((missing)); then
    exit 1
fi
echo "every source file names its licence"
