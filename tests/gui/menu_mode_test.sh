#!/usr/bin/env bash
# A person switches the instrument from SINGLE RPM to DUAL RPM through the menus of
# the built simulator: On, a knob push into the main menu, RPM SETUP, MODE turned to
# DUAL RPM, then the left key twice back to the run screen, which now shows the dual
# screen. Clicks go through the X server this script runs under.
# Usage: menu_mode_test.sh SIMULATOR SCREENSHOT_DIR
set -uo pipefail
. "$(dirname "$0")/simulator_session.sh"
simulator=$1
shots=$2
mkdir -p "$shots"

# A screen reads a key on the loop pass after the click; the pause lets it be consumed
# before the next click, which the front panel would otherwise drop.
press() {
    sim_click "$1"
    sleep 0.4
}

white=255,255,255
grey=112,112,112  # the captions under the readouts

sim_start "$simulator" || exit 1
press On
sleep 1
sim_screenshot "$shots/single.png"
# The single arc screen has its caption at the foot only; the dual screen has one
# under each readout, the upper one on LCD rows 58..73.
expect "grey caption pixels on rows 58..73 in SINGLE RPM" "$(sim_lcd_colour_count "$shots/single.png" 0 58 160 16 $grey)" 0

press Knob
sim_screenshot "$shots/main_menu.png"
expect "white pixels of the menu header's separator (row 25)" \
    "$(sim_lcd_colour_count "$shots/main_menu.png" 0 25 160 1 $white)" 160

press Knob  # RPM SETUP, with the cursor on MODE
press Knob  # edit the mode
press Plus  # SINGLE RPM becomes DUAL RPM
press Knob  # end editing
sim_screenshot "$shots/rpm_setup.png"
# DUAL RPM adds the "RPM 2 SETUP" row (LCD rows 59..74), white while the cursor is on MODE.
upper=$(sim_lcd_colour_count "$shots/rpm_setup.png" 0 59 150 16 $white)
[ "$upper" -gt 50 ] && upper=lit
expect "RPM 2 SETUP row on the RPM SETUP list" "$upper" lit

press F1  # BACK to the main menu
press F1  # EXIT to the run screen
sleep 0.5
sim_screenshot "$shots/dual.png"
upper=$(sim_lcd_colour_count "$shots/dual.png" 0 58 160 16 $grey)
lower=$(sim_lcd_colour_count "$shots/dual.png" 0 113 160 15 $grey)
[ "$upper" -gt 100 ] && upper=caption
[ "$lower" -gt 100 ] && lower=caption
expect "upper readout's caption on the dual screen" "$upper" caption
expect "lower readout's caption on the dual screen" "$lower" caption
separator=$(sim_lcd_colour_count "$shots/dual.png" 0 25 160 1 $white)
[ "$separator" -lt 160 ] && separator=gone
expect "menu header's separator once the menus are left" "$separator" gone

sim_click Off
sim_menu File Exit
sim_wait_exit
expect "exit status after File / Exit" "$?" 0

[ $failures -eq 0 ]
