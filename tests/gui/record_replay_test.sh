#!/usr/bin/env bash
# Record and replay through the built window, driven through the X server like a person:
# a recorded session (mouse, keys, wheel, an exact slider value, the box, Off and On, a
# quick double click whose second key is lost) replays in qtr5-scenario; recordings ended
# by a signal, the close box, a destroyed window or a SIGKILL replay too; a played set-up ends on the
# runner's picture and hands over to a recording; a failed check is reported as FILE:LINE.
# Usage: record_replay_test.sh SIMULATOR QTR5_SCENARIO QTR5_WM_MESSAGE WORK_DIR
set -uo pipefail
here=$(dirname "$0")
. "$here/simulator_session.sh"
simulator=$1
runner=$2
wm_message=$3
work=$4
rm -rf "$work"
mkdir -p "$work"

# The runner's verdict on a scenario file: its exit status, its output kept beside it.
replay() { "$runner" "$1" >"$1.replay.txt" 2>&1; echo $?; }
# The steps of a recording without the passes and clock events between them.
inputs() { grep -vE -e '^(pass|clock)( [0-9]+)?$' -e '^#' "$1"; }
# Two clicks of one step in a row, with no pass between: the second was lost to the first.
adjacent_clicks() { awk -v step="click $2" '$0 == step { if (last) n++; last = 1; next } { last = 0 } END { print n + 0 }' "$1"; }

# --- A whole session recorded, ended with File / Exit ---
session=$work/session.scn
sim_start "$simulator" --record "$session" || exit 1
sim_click On
sleep 0.5
sim_click F1  # the flight question
sleep 0.3
xdotool windowfocus --sync "$SIM_WID"
xdotool key Return  # answered
sleep 0.3
# shellcheck disable=SC2046
xdotool mousemove $(sim_screen_point 120 216) click 4  # the wheel: one step on
sleep 0.3
xdotool key Down  # and back
sleep 0.3
# An exact value typed into RPM 1: a double click on its number opens the field.
# shellcheck disable=SC2046
xdotool mousemove $(sim_screen_point 308 14) click --repeat 2 --delay 80 1
sleep 0.3
xdotool type --delay 20 35400
xdotool key Return
sleep 0.3
sim_click Zavo
sleep 0.3
sim_click Off
sleep 0.3
sim_click On
sleep 0.5
# "+" clicked twice at once, until both clicks come in one event step of the loop (mostly
# the first time): the second is lost to the one-key rule, and recorded all the same.
for _ in 1 2 3 4 5 6; do
    # shellcheck disable=SC2046
    xdotool mousemove $(sim_screen_point 80 244) click --repeat 2 --delay 0 1
    sleep 0.3
    [ "$(adjacent_clicks "$session" plus)" -gt 0 ] && break
done
sim_menu File Exit
sim_wait_exit
expect "exit status after File / Exit while recording" "$?" 0
expect "header says what made the recording" "$(head -1 "$session" | grep -c '^# Recorded in qtr5-simulator')" 1
expect "inputs recorded in order" "$(inputs "$session" | head -13 | tr '\n' '|')" \
    "passes-per-clock 0|rpm1 1|rpm2 1|zavo off|on|click f1|click knob|click plus|click minus|rpm1 35400|zavo on|off|on|"
expect "a quick double click recorded with its lost second click" "$(adjacent_clicks "$session" plus | sed 's/^[1-9].*/yes/')" yes
expect "the session ends with a check of the whole picture" "$(tail -1 "$session" | grep -cE '^expect lcd [0-9a-f]{8}$')" 1
expect "qtr5-scenario replays the recorded session" "$(replay "$session")" 0

# The window plays the recording back, Off, clock events while off and On again included,
# and its ending checks hold there too: the hand-over begins a second recording.
handed=$work/session_handed_over.scn
sim_start "$simulator" --play "$session" --speed 50 --record "$handed" 2>"$work/session_played.err" || exit 1
for _ in $(seq 150); do [ -s "$handed" ] && break; sleep 0.1; done
expect "the window played the recording to its end" "$([ -s "$handed" ] && echo yes)" yes
sim_menu File Exit
sim_wait_exit
expect "exit status after the window played the recording" "$?" 0
expect "failures while the window played the recording" "$(grep -c 'session.scn:' "$work/session_played.err")" 0

# --- Ended by SIGTERM, the close box and a destroyed window: still with the ending checks ---
for ending in SIGTERM closebox windowclose; do
    recording=$work/ended_by_$ending.scn
    sim_start "$simulator" --record "$recording" || exit 1
    sim_click On
    sleep 0.3
    sim_click Knob  # into the main menu
    sleep 0.3
    case $ending in
        SIGTERM) kill -TERM "$SIM_PID" ;;
        closebox) "$wm_message" close "$SIM_WID" ;;
        windowclose) xdotool windowclose "$SIM_WID" ;;
    esac
    sim_wait_exit
    expect "exit status after $ending while recording" "$?" 0
    expect "ending checks after $ending" "$(grep -c -e '^expect screen MainMenuScreen$' -e '^expect lcd ' "$recording")" 2
    expect "qtr5-scenario replays the recording ended by $ending" "$(replay "$recording")" 0
done

# --- Cut by SIGKILL: a scenario up to its last input ---
cut=$work/killed.scn
sim_start "$simulator" --record "$cut" || exit 1
sim_click On
sleep 0.3
sim_click Knob
sleep 0.5
kill -KILL "$SIM_PID"
wait "$SIM_PID" 2>/dev/null
expect "the killed recording's inputs" "$(inputs "$cut" | tr '\n' '|')" "passes-per-clock 0|rpm1 1|rpm2 1|zavo off|on|click knob|"
# Replayed up to there, then a pass for the knob push: the main menu, as in the window.
{ cat "$cut"; printf 'pass\nexpect screen MainMenuScreen\n'; } >"$work/killed_then_pass.scn"
expect "qtr5-scenario replays the killed recording" "$(replay "$work/killed_then_pass.scn")" 0

# --- A played set-up, then the person takes over and is recorded ---
cp "$here/play_setup.scn" "$work/"
"$runner" --out "$work/runner_shots" "$work/play_setup.scn" >/dev/null
after=$work/after_setup.scn
sim_start "$simulator" --play "$work/play_setup.scn" --speed 5 --record "$after" || exit 1
# The recording begins at the hand-over.
for _ in $(seq 100); do [ -s "$after" ] && break; sleep 0.1; done
sleep 0.3
sim_screenshot "$work/played.png"
sim_save_region "$work/played.png" Lcd "$work/played_lcd.png" 1
expect "LCD pixels that differ from the runner's shot after playing" \
    "$(compare -metric AE "$work/played_lcd.png" "$work/runner_shots/play_end.png" null: 2>&1)" 0
expect "RPM 1 slider followed the scenario" "$(grep -c '^rpm1 18000$' "$after")" 1
sim_click Plus  # the person's own: the cursor to ENGINE RPM SETUP, then into it
sleep 0.3
sim_click Knob
sleep 0.3
sim_menu File Exit
sim_wait_exit
expect "exit status after playing and recording" "$?" 0
expect "the recording after the set-up starts from its state" "$(grep -c '^set Mode = ' "$after")" 1
expect "the person's clicks are recorded" "$(inputs "$after" | grep -c '^click ')" 2
expect "qtr5-scenario replays what followed the set-up" "$(replay "$after")" 0

# --- A failed check while playing: FILE:LINE on stderr, playing stops, status 1 ---
printf 'on\npass 2\npress knob\nexpect screen RunScreen\npass 1000000\n' >"$work/wrong.scn"
sim_start "$simulator" --play "$work/wrong.scn" 2>"$work/wrong.err" || exit 1
sleep 0.5
sim_menu File Exit
sim_wait_exit
expect "exit status after a failed play" "$?" 1
expect "the failure as FILE:LINE" \
    "$(grep -cx "$work/wrong.scn:4: expected screen RunScreen, found MainMenuScreen" "$work/wrong.err")" 1

# --- A malformed file: the runner's errors, no window, status 2 ---
printf 'on\npas 2\n' >"$work/malformed.scn"
timeout 20 "$simulator" --play "$work/malformed.scn" 2>"$work/malformed.err"
expect "exit status for a malformed file" "$?" 2
expect "the error as FILE:LINE" "$(grep -c "^$work/malformed.scn:2: expected a step" "$work/malformed.err")" 1

[ $failures -eq 0 ]
