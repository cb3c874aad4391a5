#!/usr/bin/env bash
# Another window moved over the LCD panel and away, and the simulator's window minimised
# and restored, under a window manager: the panel must show what it showed before (the
# black panel before the first "On", the last picture after "Off") and, while the loop
# runs, none of the other window's pixels.
# Usage: expose_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

sim_window_manager

sim_start "$simulator" || exit 1
# A magenta window: a colour the LCD never shows.
xmessage -bg magenta -fg magenta -geometry 300x250+0+0 "over the panel" &
cover=$!
cover_wid=$(timeout 10 xdotool search --sync --onlyvisible --class Xmessage | head -1)

# Moves the magenta window over the panel, then far away again.
cover_panel() {
    local point
    read -r -a point <<<"$(sim_screen_point 0 20)"
    xdotool windowactivate --sync "$cover_wid"
    xdotool windowmove "$cover_wid" "${point[0]}" "${point[1]}"
    sleep 0.5
    xdotool windowmove "$cover_wid" 900 600
    sleep 0.5
}
magenta() { sim_lcd_colour_count "$1" -1 -1 163 129 255,0,255; }

sim_screenshot "$shots/before_on.png"
cover_panel
sim_screenshot "$shots/before_on_exposed.png"
expect "magenta pixels on the panel before On" "$(magenta "$shots/before_on_exposed.png")" 0
expect "lit panel pixels before On" "$(sim_lit_count "$shots/before_on_exposed.png" Panel)" 0

sim_click On
sleep 1
cover_panel
sim_screenshot "$shots/running_exposed.png"
expect "magenta pixels on the panel while running" "$(magenta "$shots/running_exposed.png")" 0

sim_click Off
sleep 0.5
sim_screenshot "$shots/off.png"
expect "the last picture stays after Off" "$([ "$(sim_lit_count "$shots/off.png" Panel)" -gt 1000 ] && echo lit)" lit
cover_panel
sim_screenshot "$shots/off_exposed.png"
expect "magenta pixels on the panel after Off" "$(magenta "$shots/off_exposed.png")" 0
expect "panel pixels changed by the other window after Off" \
    "$(sim_region_difference "$shots/off.png" "$shots/off_exposed.png" Panel)" 0
sim_save_region "$shots/off_exposed.png" Panel "$shots/off_exposed_panel.png" 2

xdotool windowminimize --sync "$SIM_WID"
sleep 0.5
xdotool windowactivate --sync "$SIM_WID" 2>/dev/null || xdotool windowmap --sync "$SIM_WID"
sleep 0.5
sim_screenshot "$shots/restored.png"
expect "panel pixels changed by minimising and restoring after Off" \
    "$(sim_region_difference "$shots/off.png" "$shots/restored.png" Panel)" 0

kill $cover
sim_menu File Exit
sim_wait_exit
expect "exit status" "$?" 0

[ $failures -eq 0 ]
