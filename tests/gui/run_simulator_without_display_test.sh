#!/usr/bin/env bash
# The README's simulator command where there is no display: it must say so, name the way
# to a virtual screen, and fail at once instead of starting a window nobody can see.
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
script="$(dirname "$0")/../../scripts/run-simulator.sh"

output=$(env -u DISPLAY timeout 20 bash "$script" 2>&1)
expect "status without a display" "$?" 2
expect "names the missing display" "$(grep -c "no display" <<<"$output")" 1
expect "says how to run on a virtual screen" "$(grep -c "xvfb-run -a bash scripts/run-simulator.sh" <<<"$output")" 1

[ $failures -eq 0 ]
