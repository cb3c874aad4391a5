# Drives the running simulator through the X server, the way a person would.
# Source this file under an X server (xvfb-run), then for example:
#   sim_start build/host/qtr5-simulator
#   sim_click On; sleep 1
#   sim_screenshot shot.png
#   sim_pixel shot.png Lamp          -> 128,0,0
#   sim_lit_count shot.png Lcd       -> lit LCD pixels
#   sim_region_difference a.png b.png Lcd -> pixels that changed
#   sim_lcd_colour_count shot.png 0 25 160 1 255,255,255 -> white pixels of LCD row 25
#   sim_menu File Exit; sim_wait_exit -> the program's exit status
# Areas are named by what a person sees; their points are client-area pixels
# (below the menu bar), so the helpers work wherever the window is placed.

declare -A SIM_AREAS=(
    [F1]="68 208" [Knob]="120 216" [F2]="170 208" [Plus]="80 244" [Minus]="160 244"
    [On]="101 284" [Off]="197 284" [Lamp]="24 280" [Zavo]="262 80"
    [Rpm1Left]="360 16" [Rpm1Right]="481 16" [Rpm2Left]="360 40" [Rpm2Right]="481 40"
    [Rpm1Start]="374 16" [Rpm1PastEnd]="540 16" [Rpm2Start]="374 40" [Rpm2PastEnd]="540 40"
    [File]="16 -9" [Rpm1Value]="310 16"
)
# Rectangles as "left top width height" in client pixels.
declare -A SIM_REGIONS=(
    [Lcd]="40 58 160 128" [Panel]="40 57 163 129" [PanelTopRow]="40 57 163 1"
    [PanelRightColumns]="200 57 3 129" [Lamp]="16 272 17 17"
    [Rpm1Slider]="352 8 137 17" [Rpm1Field]="301 8 49 17"
)
# Menu items, reached with their accelerator keys once the menu is open.
declare -A SIM_MENU_KEYS=([Exit]="e")

SIM_PID="" SIM_WID="" SIM_LEFT=0 SIM_TOP=0

# A window manager (openbox) for the rest of the script, for tests of expose and focus:
# Xvfb alone has none. It ends with the script.
sim_window_manager() {
    openbox >/dev/null 2>&1 &
    SIM_WM=$!
    trap 'kill $SIM_WM 2>/dev/null' EXIT
    sleep 1
}

# Starts the simulator and waits until its window is on the screen.
sim_start() {
    "$@" &
    SIM_PID=$!
    SIM_WID=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tuvo QTR-5 Simulator$' | head -1)
    [ -n "$SIM_WID" ] || { echo "the simulator window did not appear" >&2; return 1; }
    local geometry
    geometry=$(xwininfo -id "$SIM_WID")
    local left top height
    left=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
    # The client area is the window's bottom 329 rows; the menu bar is above it.
    SIM_LEFT=$left
    SIM_TOP=$((top + height - 329))
    sleep 0.5  # let the first paint finish
}

# Screen coordinates of a client point.
sim_screen_point() { echo "$((SIM_LEFT + $1)) $((SIM_TOP + $2))"; }

sim_click() {
    local point
    read -r -a point <<<"${SIM_AREAS[$1]:?unknown area $1}"
    # shellcheck disable=SC2046
    xdotool mousemove $(sim_screen_point "${point[0]}" "${point[1]}") click 1
}

# Presses the button at one area, moves to another and lets go: sim_drag Rpm1Start Rpm1PastEnd.
sim_drag() {
    local from to
    read -r -a from <<<"${SIM_AREAS[$1]:?unknown area $1}"
    read -r -a to <<<"${SIM_AREAS[$2]:?unknown area $2}"
    # shellcheck disable=SC2046
    xdotool mousemove $(sim_screen_point "${from[0]}" "${from[1]}") mousedown 1 \
        mousemove $(sim_screen_point "${to[0]}" "${to[1]}") mouseup 1
}

# Opens a menu of the menu bar and chooses an item: sim_menu File Exit.
sim_menu() {
    sim_click "$1"
    sleep 0.3
    xdotool key "${SIM_MENU_KEYS[$2]:?unknown menu item $2}"
}

sim_screenshot() { import -window root "$1"; }

# "r,g,b" of a client point, given by area name or as x y.
sim_pixel() {
    local file=$1 point
    if [ $# -eq 2 ]; then read -r -a point <<<"${SIM_AREAS[$2]:?unknown area $2}"; else point=("$2" "$3"); fi
    local x=$((SIM_LEFT + point[0])) y=$((SIM_TOP + point[1]))
    convert "$file" -crop "1x1+$x+$y" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Number of pixels of a named region that are not black.
sim_lit_count() {
    local file=$1 region
    read -r -a region <<<"${SIM_REGIONS[$2]:?unknown region $2}"
    local x=$((SIM_LEFT + region[0])) y=$((SIM_TOP + region[1]))
    convert "$file" -crop "${region[2]}x${region[3]}+$x+$y" +repage -colorspace gray -threshold 0 \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Number of pixels of a named region that differ between two screenshots.
sim_region_difference() {
    local region
    read -r -a region <<<"${SIM_REGIONS[$3]:?unknown region $3}"
    local crop="${region[2]}x${region[3]}+$((SIM_LEFT + region[0]))+$((SIM_TOP + region[1]))"
    convert "$1" "$2" -crop "$crop" +repage -compose difference -composite -colorspace gray -threshold 0 \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Pixels of one colour ("r,g,b") in a rectangle of client pixels:
# sim_colour_count shot.png LEFT TOP WIDTH HEIGHT R,G,B
sim_colour_count() {
    convert "$1" -crop "${4}x${5}+$((SIM_LEFT + $2))+$((SIM_TOP + $3))" +repage \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" -colorspace gray \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The same in a named region: sim_region_colour_count shot.png Rpm1Field 255,150,150
sim_region_colour_count() {
    local region
    read -r -a region <<<"${SIM_REGIONS[$2]:?unknown region $2}"
    sim_colour_count "$1" "${region[@]}" "$3"
}

# The same in a rectangle given in LCD coordinates:
# sim_lcd_colour_count shot.png X Y WIDTH HEIGHT R,G,B
sim_lcd_colour_count() {
    local lcd
    read -r -a lcd <<<"${SIM_REGIONS[Lcd]}"
    sim_colour_count "$1" $((lcd[0] + $2)) $((lcd[1] + $3)) "$4" "$5" "$6"
}

# Saves a named region of a screenshot, enlarged, for looking at it: sim_save_region shot.png Lcd lcd.png 3
sim_save_region() {
    local region
    read -r -a region <<<"${SIM_REGIONS[$2]:?unknown region $2}"
    convert "$1" -crop "${region[2]}x${region[3]}+$((SIM_LEFT + region[0]))+$((SIM_TOP + region[1]))" +repage \
        -scale "$((${4:-1} * 100))%" "$3"
}

# Waits for the simulator to end (up to 10 s) and returns its exit status.
sim_wait_exit() {
    local waited=0
    while kill -0 "$SIM_PID" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 "$SIM_PID" 2>/dev/null; then
        echo "the simulator did not end" >&2
        kill "$SIM_PID"
        return 124
    fi
    wait "$SIM_PID"
}

# Checks of a test script: each prints ok or FAILED; the script ends with
# `[ $failures -eq 0 ]` so its status tells whether all held.
failures=0
expect() {  # expect WHAT ACTUAL WANTED
    if [ "$2" == "$3" ]; then
        echo "ok: $1 ($2)"
    else
        echo "FAILED: $1: shows $2, wanted $3"
        failures=$((failures + 1))
    fi
}
