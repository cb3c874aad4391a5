#!/usr/bin/env bash
# Line and branch coverage of the instrument's core reached by session inputs, from
# clang's source-based coverage, in build-coverage/.
# Usage: bash fuzz/coverage.sh [INPUT...]   (files or folders; the seed corpus by default)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- fuzz/corpus
flags="-fprofile-instr-generate -fcoverage-mapping"
[ -f build-coverage/CMakeCache.txt ] ||
    CC=clang CXX=clang++ cmake -S . -B build-coverage -G Ninja -DQTR5_HOST=OFF -DQTR5_TOOLS=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-coverage --target qtr5-fuzz-replay >/dev/null
rm -f build-coverage/replay.profraw
LLVM_PROFILE_FILE=build-coverage/replay.profraw build-coverage/fuzz/qtr5-fuzz-replay "$@"
llvm-profdata-14 merge -sparse build-coverage/replay.profraw -o build-coverage/replay.profdata
llvm-cov-14 report build-coverage/fuzz/qtr5-fuzz-replay -instr-profile=build-coverage/replay.profdata \
    "$PWD/graphics" "$PWD/instrument" "$PWD/screens" "$PWD/menus" "$PWD/host/simulation.cpp"
