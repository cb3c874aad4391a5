#!/usr/bin/env bash
# The programs' command lines without any display: --help and --version answer and end,
# a wrong option is a usage error, and the window without a display says what it needs
# and ends with status 2 instead of the toolkit's abort.
# Usage: command_line_test.sh SIMULATOR SCENARIO_RUNNER VERSION
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
runner=$2
version=$3
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$@"; }

output=$(no_display "$simulator" --help 2>&1)
expect "--help status" "$?" 0
for words in "Usage: qtr5-simulator" "--version" "Escape" "held: one press" "Exit status"; do
    expect "--help names '$words'" "$(grep -c -F -- "$words" <<<"$output")" 1
done
for program in "$simulator" "$runner"; do
    for option in --version -V; do
        output=$(no_display "$program" "$option" 2>&1)
        expect "$(basename "$program") $option status" "$?" 0
        expect "$(basename "$program") $option" "$output" "$(basename "$program") $version"
    done
done

for wrong in --frobnicate -x extra -platform; do
    output=$(no_display "$simulator" "$wrong" 2>&1 >/dev/null)
    expect "status after '$wrong'" "$?" 2
    expect "'$wrong' points to --help" "$(grep -c "Try 'qtr5-simulator --help'" <<<"$output")" 1
done

# No display at all, and one nobody answers (a display number no X server has).
output=$(no_display "$simulator" 2>&1)
expect "status without a display" "$?" 2
expect "names the missing display" "$(grep -c "no display (DISPLAY is not set)" <<<"$output")" 1
expect "says how to use a virtual screen" "$(grep -c "xvfb-run -a qtr5-simulator" <<<"$output")" 1
expect "no advice to reinstall" "$(grep -c "Reinstalling" <<<"$output")" 0
output=$(env DISPLAY=:5917 timeout 20 "$simulator" 2>&1)
expect "status with an unreachable display" "$?" 2
expect "names the unreachable display" "$(grep -c "the display :5917 cannot be reached" <<<"$output")" 1

[ $failures -eq 0 ]
