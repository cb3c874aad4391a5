#!/usr/bin/env bash
# Runs the built simulator as a person would, on the X server this script runs
# under: clicks through the X server and checks the screen.
# Usage: end_to_end_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

sim_start "$simulator" || exit 1
sim_screenshot "$shots/opened.png"
expect "lamp when the window opens" "$(sim_pixel "$shots/opened.png" Lamp)" "255,0,0"
expect "lit panel pixels before On" "$(sim_lit_count "$shots/opened.png" Panel)" 0

sim_click On
sleep 1
sim_screenshot "$shots/on.png"
expect "lamp while on without an alarm" "$(sim_pixel "$shots/on.png" Lamp)" "128,0,0"
# The LCD picture lies one row below the panel's top and leaves its right edge black.
expect "lit pixels in the panel's top row" "$(sim_lit_count "$shots/on.png" PanelTopRow)" 0
expect "lit pixels in the panel's right columns" "$(sim_lit_count "$shots/on.png" PanelRightColumns)" 0

lit=$(sim_lit_count "$shots/on.png" Lcd)
expect "the run screen lights the LCD" "$([ "$lit" -gt 1000 ] && echo yes || echo "no, $lit lit")" yes

# A knob push leaves the gauges for the menus: a different picture.
sim_click Knob
sleep 1
sim_screenshot "$shots/knob.png"
changed=$(sim_region_difference "$shots/on.png" "$shots/knob.png" Lcd)
expect "a knob push changes the LCD" "$([ "$changed" -gt 1000 ] && echo yes || echo "no, $changed changed")" yes
sim_save_region "$shots/knob.png" Lcd "$shots/knob_lcd.png" 3

# RPM 1 slider to its right end: far above the high alarm, so the lamp lights.
sim_drag Rpm1Start Rpm1PastEnd
sleep 1
sim_screenshot "$shots/alarm.png"
expect "lamp with RPM 1 in alarm" "$(sim_pixel "$shots/alarm.png" Lamp)" "255,0,0"

# "&Off" leaves the last picture and the lamp as they were.
sim_click Off
sleep 0.5
sim_screenshot "$shots/off.png"
expect "lamp after Off" "$(sim_pixel "$shots/off.png" Lamp)" "255,0,0"
changed=$(sim_region_difference "$shots/alarm.png" "$shots/off.png" Lcd)
expect "LCD pixels changed by Off" "$([ "$changed" -lt 50 ] && echo few || echo "$changed")" few

# On again, and end the program from the menu while the simulation runs.
sim_click On
sleep 1
sim_menu File Exit
sim_wait_exit
expect "exit status after File / Exit while running" "$?" 0

[ $failures -eq 0 ]
