#!/usr/bin/env bash
# Builds the libFuzzer target with clang (under AddressSanitizer and UBSan) in build-fuzz/
# and fuzzes the whole instrument for SECONDS, 60 by default, from the seed corpus.
# Usage: bash fuzz/run-fuzz.sh [SECONDS]
# New inputs are kept in build-fuzz/corpus/ for the next run. An input that breaks an
# invariant, crashes or hangs is saved in build-fuzz/findings/ and printed, and the
# script exits with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if [[ ! $seconds =~ ^[0-9]+$ ]]; then
    echo "usage: bash fuzz/run-fuzz.sh [SECONDS]  (SECONDS: a whole number, not \"$seconds\")" >&2
    exit 2
fi
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ not found, the fuzz run is skipped"
    exit 0
fi

[ -f build-fuzz/CMakeCache.txt ] ||
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQTR5_FUZZ=ON -DQTR5_SANITIZE=ON \
        -DQTR5_HOST=OFF -DQTR5_TOOLS=OFF >/dev/null
cmake --build build-fuzz --target qtr5_fuzz qtr5-fuzz-replay
mkdir -p build-fuzz/corpus build-fuzz/findings
touch build-fuzz/findings/.start

# The first corpus folder receives the new inputs; the committed seeds stay as they are.
# libFuzzer's own memory grows with the corpus it holds (about 330 MB after half an hour),
# so the limit leaves room for runs of several hours without a false out-of-memory finding.
status=0
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build-fuzz/fuzz/qtr5_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
    -dict=fuzz/session.dict -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 \
    build-fuzz/corpus fuzz/corpus || status=$?
[ $status -eq 0 ] && exit 0

echo "fuzz: FAILED (status $status)"
for finding in $(find build-fuzz/findings -type f -newer build-fuzz/findings/.start); do
    echo "fuzz: the input is saved as $finding; it reads:"
    cat -v "$finding"
    echo
    echo "fuzz: replay it with build-fuzz/fuzz/qtr5-fuzz-replay $finding;" \
        "once the fault is fixed, add it to fuzz/regressions/, which the tests replay"
done
exit 1
