#!/usr/bin/env bash
# Installs what is missing, builds the simulator and its web page, and makes the Debian
# packages qtr5-simulator_<version>_<arch>.deb and its debug symbols
# qtr5-simulator-dbgsym_<version>_<arch>.deb in the project's folder:
#   apt install ./qtr5-simulator_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/web.sh
qtr5_install_deps
qtr5_build_web  # the page the package carries
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
rm -rf build/package qtr5-simulator_*.deb qtr5-simulator-dbgsym_*.deb
cpack --config build/CPackConfig.cmake -B build/package >/dev/null
cp build/package/*.deb .
ls qtr5-simulator_*.deb qtr5-simulator-dbgsym_*.deb
