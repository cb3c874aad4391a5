#!/usr/bin/env bash
# A person uses the built simulator from the keyboard and the mouse wheel: F1 opens the
# flight question, Enter answers it, Up and the wheel page through the run screen, Enter
# opens the menus; then the window is destroyed from outside and the program must end
# with status 0. Keys and the wheel go through the X server this script runs under.
# Usage: keyboard_end_to_end_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

# A key through the X server's keyboard; the pause lets the screen read it before the next.
key() {
    xdotool key "$1"
    sleep 0.4
}

# "gauges" when the screenshot shows the arc gauge page, by the green of its scale (the
# readout may blink); "other" otherwise.
page() {
    [ "$(sim_lcd_colour_count "$1" 0 0 160 128 0,255,0)" -gt 300 ] && echo gauges || echo other
}

sim_start "$simulator" || exit 1
sim_click On
xdotool windowfocus --sync "$SIM_WID"
sleep 1
sim_screenshot "$shots/gauges.png"
expect "the run screen opens on the gauges" "$(page "$shots/gauges.png")" gauges

key F1
sim_screenshot "$shots/flight_question.png"
expect "F1 opens the flight question" "$(page "$shots/flight_question.png")" other
# The question's header: a white separator across LCD row 25.
expect "white pixels of the question's header line (row 25)" \
    "$(sim_lcd_colour_count "$shots/flight_question.png" 0 25 160 1 255,255,255)" 160

key Return
sim_screenshot "$shots/answered.png"
expect "Enter answers it: back to the gauges" "$(page "$shots/answered.png")" gauges

key Up
sim_screenshot "$shots/timers_page.png"
expect "Up turns the knob to the timers page" "$(page "$shots/timers_page.png")" other
expect "grey labels of the timers page" \
    "$([ "$(sim_lcd_colour_count "$shots/timers_page.png" 0 40 50 50 112,112,112)" -gt 100 ] && echo shown)" shown

# One wheel notch towards the user over the knob: one step back.
# shellcheck disable=SC2046
xdotool mousemove $(sim_screen_point 120 216) click 5
sleep 0.4
sim_screenshot "$shots/wheel.png"
expect "the wheel turns the knob back to the gauges" "$(page "$shots/wheel.png")" gauges

key KP_Enter
sim_screenshot "$shots/menu.png"
expect "the keypad's Enter pushes the knob into the main menu (white pixels of row 25)" \
    "$(sim_lcd_colour_count "$shots/menu.png" 0 25 160 1 255,255,255)" 160
sim_save_region "$shots/menu.png" Lcd "$shots/menu_lcd.png" 3

# Destroyed from outside while the simulation runs: no close request ever comes.
xdotool windowclose "$SIM_WID"
sim_wait_exit
expect "exit status after the window was destroyed" "$?" 0
expect "simulator processes left" "$(pgrep -c -f "^$simulator\$")" 0

[ $failures -eq 0 ]
