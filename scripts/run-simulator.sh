#!/usr/bin/env bash
# Installs what is missing, builds the simulator and starts it on the desktop.
# Without a desktop session (no DISPLAY) it says so and ends with status 2; to run it on
# a virtual screen on purpose: xvfb-run -a bash scripts/run-simulator.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
    cat >&2 <<'MESSAGE'
run-simulator.sh: no display. The simulator is a desktop window: run this command in a
desktop session, or set DISPLAY to an X server you can see. To run it on an invisible
virtual screen on purpose (for scripted use): xvfb-run -a bash scripts/run-simulator.sh
MESSAGE
    exit 2
fi
. scripts/deps.sh
qtr5_install_deps
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target qtr5-simulator
exec build/host/qtr5-simulator
