#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: once plainly and once
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/web.sh
qtr5_install_deps
qtr5_install_web_deps
qtr5_build_web  # the page the browser tests open
jobs=$(nproc)

# The benchmarks are built (not run) so they keep compiling.
cmake -S . -B build -G Ninja -DQTR5_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DQTR5_SANITIZE=ON -DQTR5_TOOLS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The whole instrument fuzzed for a minute from the seed corpus (fuzz/run-fuzz.sh says
# where a failing input is saved).
bash fuzz/run-fuzz.sh 60
