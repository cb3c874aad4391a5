#!/usr/bin/env bash
# Keys held down through the X server, with the server's auto-repeat on: F1 and Enter held
# for a second are one press each (the flight question stays open; the knob push opens the
# main menu, not one of its submenus).
# Usage: held_keys_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

hold() {  # hold KEY SECONDS
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
    sleep 0.4
}
tap() {
    xdotool key "$1"
    sleep 0.4
}
# Fresh factory state on the run screen's gauges.
restart() {
    sim_click Off
    sleep 0.3
    sim_click On
    sleep 0.7
}

xset r on
xset r rate 250 30
sim_start "$simulator" || exit 1
sim_click On
xdotool windowfocus --sync "$SIM_WID"
sleep 0.7

tap F1
sim_screenshot "$shots/flight_question_tapped.png"
restart
hold F1 1
sim_screenshot "$shots/flight_question_held.png"
expect "F1 held: the flight question's header (white row 25)" \
    "$(sim_lcd_colour_count "$shots/flight_question_held.png" 0 25 160 1 255,255,255)" 160
expect "F1 held shows what one press shows" \
    "$(sim_region_difference "$shots/flight_question_tapped.png" "$shots/flight_question_held.png" Lcd)" 0

restart
tap Return
sim_screenshot "$shots/main_menu_tapped.png"
restart
hold Return 1
sim_screenshot "$shots/main_menu_held.png"
expect "Enter held shows the main menu, as one press does" \
    "$(sim_region_difference "$shots/main_menu_tapped.png" "$shots/main_menu_held.png" Lcd)" 0

sim_menu File Exit
sim_wait_exit
expect "exit status" "$?" 0

[ $failures -eq 0 ]
