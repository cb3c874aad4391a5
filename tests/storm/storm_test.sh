#!/usr/bin/env bash
# A random storm on the real window: clicks on every control, slider drags, exact
# slider values, keys and the wheel, "&On" again and again while the loop runs, "&On" and "&Off" in quick
# succession; each program run ends in turn with "&Exit", the close box or the window
# destroyed from outside, all while the loop runs. Throughout, the program must answer
# the X server's pings and keep its memory flat, and every run must end with status 0.
# The storm's actions follow from SEED (printed), so a failure can be repeated.
# Usage: storm_test.sh SIMULATOR WM_MESSAGE SECONDS SEED   (under an X server, no window manager)
set -uo pipefail
. "$(dirname "$0")/../gui/simulator_session.sh"
simulator=$1 wm_message=$2 seconds=$3 seed=$4
echo "storm: seed $seed, $seconds s; repeat with: $0 $*"
RANDOM=$seed

# Growth of the resident set allowed while a run storms on, after its first seconds.
readonly MAX_GROWTH_KB=${QTR5_STORM_MAX_GROWTH_KB:-4096}
readonly ENDINGS=(exit close destroy)

# The actions are gathered as xdotool arguments in BATCH, without subshells, so that the
# storm is limited by the X server and the program rather than by the script.
BATCH=()
pick() { local choices=("$@"); PICKED=${choices[RANDOM % ${#choices[@]}]}; }
at() { BATCH+=(mousemove $((SIM_LEFT + $1)) $((SIM_TOP + $2))); }  # a client point
at_area() { local p; read -r -a p <<<"${SIM_AREAS[$1]}"; at "${p[0]}" "${p[1]}"; }
# xdotool's own click waits about 0.1 s; a press and a release do not.
press() { BATCH+=(mousedown "$1" mouseup "$1"); }
click_area() { at_area "$1"; press 1; }

# One random action.
action() {
    local roll=$((RANDOM % 100))
    if ((roll < 38)); then
        pick F1 F2 Knob Plus Minus; click_area "$PICKED"
    elif ((roll < 46)); then
        click_area On  # again and again while running
    elif ((roll < 49)); then
        click_area Off
    elif ((roll < 52)); then
        click_area On; click_area Off; click_area On
    elif ((roll < 55)); then
        click_area Zavo
    elif ((roll < 68)); then
        pick 16 40  # a drag along a slider, past its ends too
        at $((340 + RANDOM % 210)) "$PICKED"; BATCH+=(mousedown 1)
        at $((340 + RANDOM % 210)) "$PICKED"; BATCH+=(mouseup 1)
    elif ((roll < 74)); then
        pick 16 40; at $((352 + RANDOM % 137)) "$PICKED"; press 1  # arrows and trough
    elif ((roll < 77)); then
        # The exact-value entry of a slider, opened on its value label: a number, or something refused.
        pick 14 38; at 312 "$PICKED"; press 1; press 1
        pick $((RANDOM % 100001)) 0 100001 -5 x12; BATCH+=(type --delay 0 "$PICKED")
        pick Return Return Escape; BATCH+=(key "$PICKED")
    elif ((roll < 90)); then
        pick F1 F2 Return KP_Enter plus minus KP_Add KP_Subtract Up Down Left Right Tab space \
            Escape Page_Up Page_Down Home End 1 5 alt+o
        BATCH+=(key --delay 0 "$PICKED")
    else
        pick Knob Rpm1Left Rpm2Right; at_area "$PICKED"; pick 4 5; press "$PICKED"  # the wheel
    fi
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$SIM_PID/status" 2>/dev/null; }

fail() {
    echo "FAILED: $* (storm seed $seed)"
    [ -n "$SIM_PID" ] && kill -9 "$SIM_PID" 2>/dev/null
    exit 1
}

# Storms on the running program until the given time; checks it stays alive, answers
# and keeps its memory.
storm_until() {
    local until=$1 baseline="" rss peak=0 samples="" started=$SECONDS next_check=$SECONDS actions=0 pings=0
    while ((SECONDS < until)); do
        local i
        BATCH=()
        for ((i = 0; i < 20; i++)); do action; done
        xdotool "${BATCH[@]}" 2>/dev/null
        actions=$((actions + 20))
        kill -0 "$SIM_PID" 2>/dev/null || { wait "$SIM_PID"; fail "the program ended during the storm, status $?"; }
        ((SECONDS < next_check)) && continue
        next_check=$((SECONDS + 1))
        "$wm_message" ping "$SIM_WID" 5000 || fail "the program did not answer a ping within 5 s"
        pings=$((pings + 1))
        rss=$(rss_kb)
        [ -n "$rss" ] || continue
        samples+="$((rss / 1024)) "
        # The first seconds fill Qt's and the renderer's caches.
        if [ -z "$baseline" ] && ((SECONDS - started >= 4)); then baseline=$rss; fi
        ((rss > peak)) && peak=$rss
    done
    echo "storm: $actions actions in $((SECONDS - started)) s, $pings pings answered; resident MiB each second: $samples"
    if [ -n "$baseline" ]; then
        echo "storm: resident memory ${baseline} kB after the first seconds, at most ${peak} kB"
        ((peak - baseline <= MAX_GROWTH_KB)) || fail "memory grew by $((peak - baseline)) kB"
    fi
}

end_program() {
    case $1 in
        exit) sim_menu File Exit ;;
        close) "$wm_message" close "$SIM_WID" ;;
        destroy) xdotool windowclose "$SIM_WID" ;;
    esac
}

deadline=$((SECONDS + seconds))
run=0
while ((SECONDS < deadline - 5)); do
    ending=${ENDINGS[run % ${#ENDINGS[@]}]}
    run=$((run + 1))
    sim_start "$simulator" || fail "the window did not appear"
    BATCH=(); click_area On; xdotool "${BATCH[@]}"
    # The first run is the longest, for the memory; the others try the endings.
    length=$(( run == 1 ? seconds / 3 : 8 ))
    ((SECONDS + length > deadline)) && length=$((deadline - SECONDS))
    storm_until $((SECONDS + length))
    BATCH=(); click_area On; xdotool "${BATCH[@]}"  # the loop runs when the program is ended
    sleep 0.2
    echo "storm: run $run ends with $ending while running"
    end_program "$ending"
    sim_wait_exit
    status=$?
    expect "exit status after $ending while running" "$status" 0
    ((failures == 0)) || fail "run $run"
done
echo "storm: $run runs, no fault"
