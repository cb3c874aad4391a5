#!/usr/bin/env bash
# Installs what is missing, builds the simulator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
qtr5_install_deps
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target qtr5-simulator
if [ -z "${DISPLAY:-}" ]; then
    echo "No DISPLAY: starting the simulator on a virtual screen (xvfb-run)." >&2
    exec xvfb-run -a -s "-screen 0 1024x768x24" build/host/qtr5-simulator
fi
exec build/host/qtr5-simulator
