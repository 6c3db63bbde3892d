#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the fuzzer over the script interpreter for a while.
#
#   run-fuzzer.sh FUZZER STARTING-CORPUS WORK-FOLDER SECONDS
#
# New inputs that reach new code go to WORK-FOLDER/corpus (the starting
# corpus in the source tree stays as committed); a script that breaks an
# invariant or trips a sanitizer is written to WORK-FOLDER/failures/ and the
# run fails. Such a script belongs in tests/fuzz/regressions/ once fixed.
set -euo pipefail
fuzzer="$1" corpus="$2" work="$3" seconds="$4"
if [[ ! -x "$fuzzer" ]]; then
    echo "run-fuzzer.sh: no fuzzer at $fuzzer; scripts/test.sh builds it" >&2
    exit 1
fi
mkdir -p "$work/corpus" "$work/failures"
exec "$fuzzer" -max_total_time="$seconds" -max_len=2048 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$work/failures/" \
    -dict="$(dirname "$0")/replay.dict" \
    "$work/corpus" "$corpus"
