#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the built simulator as "Exit" does: while the loop runs,
# before the first "On" and after "Off", the program ends with status 0 and leaves no
# process behind.
# Usage: signals_test.sh SIMULATOR
set -uo pipefail
set -m  # background jobs of a script would otherwise start with SIGINT ignored
. "$(dirname "$0")/simulator_session.sh"
simulator=$1

ends_in_order() {  # ends_in_order SIGNAL WHEN
    sim_start "$simulator" || { failures=$((failures + 1)); return; }
    case $2 in
        running) sim_click On ;;
        off) sim_click On; sleep 0.5; sim_click Off ;;
    esac
    sleep 0.5
    kill -s "$1" "$SIM_PID"
    sim_wait_exit
    expect "exit status after $1 ($2)" "$?" 0
    expect "simulator processes left after $1 ($2)" "$(pgrep -c -f "^$simulator\$")" 0
}

ends_in_order TERM running
ends_in_order INT running
ends_in_order HUP running
ends_in_order TERM before-on
ends_in_order INT off

[ $failures -eq 0 ]
