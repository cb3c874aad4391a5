#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from the build folder, its fields and
# contents checked, then unpacked into a scratch root whose programs run from there (the
# window on the X server this script runs under).
# Usage: deb_test.sh CPACK BUILD_DIR SCRATCH_DIR VERSION
set -uo pipefail
. "$(dirname "$0")/../gui/simulator_session.sh"
cpack=$1 build=$2 scratch=$3 version=$4

rm -rf "$scratch"
mkdir -p "$scratch"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack"
    exit 1
fi
deb=$scratch/out/qtr5-simulator_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAILED: no $deb among: $(ls "$scratch/out")"; exit 1; }

has() { grep -Eq "$2" <<<"$1" && echo yes || echo no; }

fields=$(dpkg-deb --field "$deb")
expect "package name" "$(dpkg-deb --field "$deb" Package)" qtr5-simulator
expect "package version" "$(dpkg-deb --field "$deb" Version)" "$version"
expect "maintainer is a name and an address" "$(has "$(dpkg-deb --field "$deb" Maintainer)" '^[^<]+ <[^@ ]+@[^> ]+>$')" yes
expect "short description" "$(has "$fields" '^Description: [a-z].{10,}$')" yes
expect "long description" "$(has "$fields" '^ [A-Za-z].{30,}$')" yes
# Found by dpkg-shlibdeps in the programs, not written by hand.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc\\+\\+6 libqt6widgets6 libqt6gui6 libopengl0 "libglu1-mesa \\| libglu1" libpng16-16; do
    expect "depends on $library" "$(has "$depends" "(^|, )$library( |,|$)")" yes
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in usr/bin/qtr5-simulator usr/bin/qtr5-scenario usr/share/applications/qtr5-simulator.desktop \
    usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/qtr5-simulator.png \
    usr/share/icons/hicolor/scalable/apps/qtr5-simulator.svg \
    usr/share/man/man1/{qtr5-simulator,qtr5-scenario}.1.gz \
    usr/share/doc/qtr5-simulator/{copyright,changelog.gz} \
    usr/share/qtr5-simulator/web/{index.html,page.js,page.css,face.svg,qtr5.js,qtr5.wasm}; do
    expect "package holds /$file" "$(has "$contents" "^\./$file$")" yes
done
expect "files outside /usr" "$(grep -Ev '^\./(usr/.*)?$' <<<"$contents" | tr '\n' ' ')" ""

root=$scratch/root
dpkg -x "$deb" "$root"
doc=$root/usr/share/doc/qtr5-simulator
expect "the changelog's newest version" "$(dpkg-parsechangelog -l "$doc/changelog.gz" -S Version 2>&1)" "$version"
expect "the copyright file's licences" "$(sed -n 's/^License: //p' "$doc/copyright" | sort -u | tr '\n' ' ')" \
    "Bitstream-Vera Expat OFL-1.1 "
expect "the copyright file's holder" "$(sed -n 's/^Copyright: //p' "$doc/copyright" | head -1)" \
    "$(sed -n 's/^Copyright (c) //p' "$(dirname "$0")/../../LICENSE")"

entry=$root/usr/share/applications/qtr5-simulator.desktop
expect "desktop-file-validate on the entry" "$(desktop-file-validate "$entry" >/dev/null && echo valid || echo invalid)" valid
expect "the entry's name" "$(sed -n 's/^Name=//p' "$entry")" "Tuvo QTR-5 Simulator"
expect "the entry's categories" "$(sed -n 's/^Categories=//p' "$entry")" "Education;Simulation;"
expect "the entry starts an installed program" "$(test -x "$root/usr/bin/$(sed -n 's/^Exec=//p' "$entry")" && echo yes)" yes
icon=$(sed -n 's/^Icon=//p' "$entry")
for side in 16 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${side}x${side}/apps/$icon.png
    expect "icon at $side px" "$(identify -format '%wx%h %[channels]' "$png" 2>&1)" "${side}x${side} srgba"
done
# The face drawn, not an empty square: a transparent corner, many colours inside the disc,
# the run screen lit in the LCD window.
png=$root/usr/share/icons/hicolor/128x128/apps/$icon.png
expect "icon corner" "$(convert "$png" -format '%[fx:int(255*p{0,0}.a)]' info:)" 0
colours=$(convert "$png" -crop 96x96+16+16 -format %k info:)
expect "colours in the icon's face" "$([ "$colours" -gt 100 ] && echo many || echo "$colours")" many
green=$(convert "$png" -alpha off -fuzz 25% -fill black +opaque "#00ff00" -fill white -opaque "#00ff00" \
    -colorspace gray -format '%[fx:int(mean*w*h+0.5)]' info:)
expect "the icon's LCD shows the green gauge band" "$([ "$green" -gt 300 ] && echo yes || echo "no, $green green pixels")" yes
svg=$root/usr/share/icons/hicolor/scalable/apps/$icon.svg
expect "scalable icon" "$(file -b "$svg")" "SVG Scalable Vector Graphics image"
expect "the scalable icon's LCD picture" "$(grep -c '<image [^>]*href="data:image/png;base64,' "$svg")" 1

for program in qtr5-simulator qtr5-scenario; do
    expect "$program is stripped and looks up no build folder" \
        "$(file -b "$root/usr/bin/$program" | grep -o 'not stripped\|, stripped'), $(readelf -d "$root/usr/bin/$program" | grep -c 'RPATH\|RUNPATH')" \
        ", stripped, 0"
    expect "manual page of $program" \
        "$(MANWIDTH=100 man -P cat -l "$root/usr/share/man/man1/$program.1.gz" 2>&1 | grep -c "^NAME$\|^SYNOPSIS$\|^ *$program - ")" 3
done
page=$(MANWIDTH=100 man -P cat -l "$root/usr/share/man/man1/qtr5-scenario.1.gz" 2>&1)
for option in -c,.--check -u,.--update -o,.--out.DIR -h,.--help; do
    expect "manual page of qtr5-scenario lists $option" "$(has "$page" "^ +$option$")" yes
done
expect "manual page of qtr5-scenario explains the steps" "$(has "$page" "^ +expect lamp bright\\|dark$")" yes

# Debian's hardening. Debian 12's C start files carry no IBT/SHSTK note, so no program linked
# with them (Debian's own neither) shows control flow protection to hardening-check; that
# every unit of ours is compiled with it is read from the compilers' records instead.
for program in qtr5-simulator qtr5-scenario; do
    expect "hardening-check on $program" \
        "$(hardening-check --nocfprotection "$root/usr/bin/$program" >"$scratch/hardening.log" 2>&1 && echo passes ||
           cat "$scratch/hardening.log")" passes
done
for program in host/qtr5-simulator scenario/qtr5-scenario; do
    producers=$(readelf --debug-dump=info "$build/$program" | grep DW_AT_producer)
    for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full -O2; do
        expect "units of $program compiled with $flag" \
            "$(grep -c . <<<"$producers") $(grep -c -- " $flag" <<<"$producers")" \
            "$(grep -c . <<<"$producers") $(grep -c . <<<"$producers")"
    done
done

help=$("$root/usr/bin/qtr5-scenario" --help)
expect "qtr5-scenario --help status" "$?" 0
expect "qtr5-scenario --help" "$(head -1 <<<"$help")" "Usage: qtr5-scenario [--check] [--update] [--out DIR] FILE..."
cat >"$scratch/alarm.scn" <<'SCENARIO'
rpm1 35400
on
pass 2
expect Rpm1 = 5900
expect lamp bright
shot alarm.png 2
press f1
pass
expect lamp dark
SCENARIO
"$root/usr/bin/qtr5-scenario" --check "$scratch/alarm.scn" >"$scratch/scenario.log" 2>&1
expect "installed qtr5-scenario runs a scenario" "$?" 0
expect "its shot" "$(identify -format '%wx%h' "$scratch/alarm.png" 2>&1)" 320x256

# The installed window gives the window manager the installed icon, pixel for pixel.
window_icon() {  # window_icon SIDE PNG: the largest channel difference, or "missing"
    xprop -id "$SIM_WID" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | python3 -c '
import subprocess, sys
numbers = [int(n) for n in sys.stdin.read().split("=", 1)[1].replace(",", " ").split()]
side, png = int(sys.argv[1]), sys.argv[2]
rgba = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
while numbers:  # width, height, then the ARGB pixels of each size
    w, h = numbers[:2]
    pixels, numbers = numbers[2:2 + w * h], numbers[2 + w * h:]
    if (w, h) == (side, side):
        argb = bytes(c for p in pixels for c in ((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24))
        print(max(abs(a - b) for a, b in zip(argb, rgba)) if len(argb) == len(rgba) else "other size")
        break
else:
    print("missing")' "$1" "$2"
}
sim_start "$root/usr/bin/qtr5-simulator" || exit 1
for side in 16 48 128; do
    expect "window icon at $side px against the installed one" \
        "$(window_icon "$side" "$root/usr/share/icons/hicolor/${side}x${side}/apps/$icon.png")" 0
done
sim_menu File Exit
sim_wait_exit
expect "installed simulator's exit status" "$?" 0

[ $failures -eq 0 ]
