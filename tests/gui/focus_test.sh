#!/usr/bin/env bash
# The keyboard focus on the sliders and the value field, through the X server's keys and
# clicks: a slider reached with Tab shows a focus frame and keeps F1 from the panel; Escape
# gives the keys back to the panel and the frame goes. A refused exact value keeps its red
# field and the focus when "+" is clicked, until it is corrected.
# Usage: focus_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

sim_window_manager

key() {
    xdotool key "$@"
    sleep 0.4
}
question_header() { sim_lcd_colour_count "$1" 0 25 160 1 255,255,255; }
refused_red() { sim_region_colour_count "$1" Rpm1Field 255,150,150; }

sim_start "$simulator" || exit 1
sim_click On
xdotool windowfocus --sync "$SIM_WID"
sleep 0.7
sim_screenshot "$shots/unfocused.png"

# From "On": Off, +, -, the RPM2 slider, the RPM1 slider.
key Tab Tab Tab Tab Tab
sim_screenshot "$shots/slider_focused.png"
expect "the focused slider looks different (changed pixels)" \
    "$([ "$(sim_region_difference "$shots/unfocused.png" "$shots/slider_focused.png" Rpm1Slider)" -gt 100 ] && echo framed)" framed
sim_save_region "$shots/slider_focused.png" Rpm1Slider "$shots/slider_focused_zoom.png" 3
key F1
sim_screenshot "$shots/f1_on_slider.png"
expect "F1 on the focused slider leaves the panel alone" "$(question_header "$shots/f1_on_slider.png")" 0

key Escape
sim_screenshot "$shots/escaped.png"
expect "after Escape the slider looks as before" \
    "$(sim_region_difference "$shots/unfocused.png" "$shots/escaped.png" Rpm1Slider)" 0
key F1
sim_screenshot "$shots/f1_after_escape.png"
expect "after Escape F1 opens the flight question" "$(question_header "$shots/f1_after_escape.png")" 160
key Return

# A refused value, then a click on "+": the field stays red and keeps the keys.
read -r -a value <<<"$(sim_screen_point ${SIM_AREAS[Rpm1Value]})"
xdotool mousemove "${value[0]}" "${value[1]}" click --repeat 2 --delay 80 1
sleep 0.4
key BackSpace a b c Return
sim_screenshot "$shots/refused.png"
expect "the refused value's field is red" "$([ "$(refused_red "$shots/refused.png")" -gt 200 ] && echo red)" red
sim_click Plus
sleep 0.5
sim_screenshot "$shots/refused_after_plus.png"
expect "the refused value's field stays red after a click on +" \
    "$([ "$(refused_red "$shots/refused_after_plus.png")" -gt 200 ] && echo red)" red
sim_save_region "$shots/refused_after_plus.png" Rpm1Field "$shots/refused_after_plus_zoom.png" 3
key BackSpace BackSpace BackSpace 5 0 0 0 0 Return
key Escape  # the slider's focus frame aside, for comparing the thumb alone
sim_screenshot "$shots/corrected.png"
expect "the corrected value closes the field" "$(refused_red "$shots/corrected.png")" 0
expect "the slider moved to the typed value" \
    "$([ "$(sim_region_difference "$shots/unfocused.png" "$shots/corrected.png" Rpm1Slider)" -gt 100 ] && echo moved)" moved

sim_menu File Exit
sim_wait_exit
expect "exit status" "$?" 0

[ $failures -eq 0 ]
