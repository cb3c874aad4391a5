#!/usr/bin/env bash
# The Debian packages as a user gets them: made by CPack from the build folder, their fields
# and contents checked, lintian, hardening-check and appstreamcli run on them, unpacked into a
# scratch root whose programs run from there, then installed without recommended packages
# and the window started (on the X server this script runs under), and made a second time
# from a fresh build folder to show that the same commit gives the same bytes.
# Usage: deb_test.sh CPACK SOURCE_DIR BUILD_DIR SCRATCH_DIR VERSION
set -uo pipefail
. "$(dirname "$0")/../gui/simulator_session.sh"
cpack=$1 source=$2 build=$3 scratch=$4 version=$5
arch=$(dpkg --print-architecture)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo -n"

make_packages() {  # make_packages BUILD_DIR OUT_DIR
    if ! "$cpack" --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1; then
        cat "$2.log"
        echo "FAILED: cpack in $1"
        exit 1
    fi
}
rm -rf "$scratch"
mkdir -p "$scratch"
make_packages "$build" "$scratch/out"
deb=$scratch/out/qtr5-simulator_${version}_$arch.deb
dbgsym=$scratch/out/qtr5-simulator-dbgsym_${version}_$arch.deb
for file in "$deb" "$dbgsym"; do
    [ -f "$file" ] || { echo "FAILED: no $file among: $(ls "$scratch/out")"; exit 1; }
done

has() { grep -Eq "$2" <<<"$1" && echo yes || echo no; }

fields=$(dpkg-deb --field "$deb")
expect "package name" "$(dpkg-deb --field "$deb" Package)" qtr5-simulator
expect "package version" "$(dpkg-deb --field "$deb" Version)" "$version"
expect "maintainer is a name and an address" "$(has "$(dpkg-deb --field "$deb" Maintainer)" '^[^<]+ <[^@ ]+@[^> ]+>$')" yes
expect "homepage (the project has none)" "$(dpkg-deb --field "$deb" Homepage)" ""
expect "short description" "$(has "$fields" '^Description: [a-z].{10,}$')" yes
expect "long description" "$(has "$fields" '^ [A-Za-z].{30,}$')" yes
# Found by dpkg-shlibdeps in the programs, not written by hand.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc\\+\\+6 libqt6widgets6 libqt6gui6 libopengl0 "libglu1-mesa \\| libglu1" libpng16-16 \
    qt6-qpa-plugins; do
    expect "depends on $library" "$(has "$depends" "(^|, )$library( |,|$)")" yes
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in usr/bin/qtr5-simulator usr/bin/qtr5-scenario usr/share/applications/qtr5-simulator.desktop \
    usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/qtr5-simulator.png \
    usr/share/icons/hicolor/scalable/apps/qtr5-simulator.svg \
    usr/share/man/man1/{qtr5-simulator,qtr5-scenario}.1.gz \
    usr/share/doc/qtr5-simulator/{copyright,changelog.gz} usr/share/lintian/overrides/qtr5-simulator \
    usr/share/metainfo/example.c_seed_83852c64.qtr5_simulator.metainfo.xml \
    usr/share/qtr5-simulator/web/{index.html,page.js,page.css,face.svg,qtr5.js,qtr5.wasm}; do
    expect "package holds /$file" "$(has "$contents" "^\./$file$")" yes
done
expect "files outside /usr" "$(grep -Ev '^\./(usr/.*)?$' <<<"$contents" | tr '\n' ' ')" ""

# lintian: no error or warning, and every override still needed.
lintian --fail-on error,warning --display-info --show-overrides "$deb" "$dbgsym" >"$scratch/lintian.log" 2>&1
expect "lintian's status" "$?" 0
expect "lintian's tags other than overridden and informational ones" \
    "$(grep -v '^running with root\|^N: \|^O: \|^I: ' "$scratch/lintian.log" | tr '\n' ' ')" ""
expect "lintian overrides no longer needed" "$(grep -c 'unused-override\|mismatched-override' "$scratch/lintian.log")" 0

root=$scratch/root
dpkg -x "$deb" "$root"
expect "appstreamcli validate-tree" \
    "$(appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 && echo valid || cat "$scratch/appstream.log")" valid
metainfo=$root/usr/share/metainfo/example.c_seed_83852c64.qtr5_simulator.metainfo.xml
expect "the metainfo's launchable" "$(sed -n 's/.*<launchable type="desktop-id">\(.*\)<.*/\1/p' "$metainfo")" qtr5-simulator.desktop
expect "the metainfo's release" "$(grep -o '<release version="[^"]*"' "$metainfo")" "<release version=\"$version\""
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
# The debug symbols: one file for each program, found by its build id, that names the
# functions and source lines of the stripped program.
debug_root=$scratch/debug
dpkg -x "$dbgsym" "$debug_root"
expect "the debug package depends on its program" "$(dpkg-deb --field "$dbgsym" Depends)" "qtr5-simulator (= $version)"
for program in qtr5-simulator qtr5-scenario; do
    id=$(readelf -n "$root/usr/bin/$program" | sed -n 's/.*Build ID: //p')
    debug=$debug_root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    expect "debug file of $program by its build id" "$(test -f "$debug" && echo found)" found
    main=$(nm "$debug" 2>/dev/null | awk '$3 == "main" {print $1}')
    expect "$program's main symbolised" \
        "$(addr2line -f -e "$debug" "0x$main" 2>&1 | sed 's/:[0-9]*$//; s|.*/\([a-z]*/main.cpp\)$|\1|' | tr '\n' ' ')" \
        "main $( [ $program = qtr5-simulator ] && echo host || echo scenario)/main.cpp "
    expect "paths of the build machine in $program's debug information" \
        "$(objcopy --decompress-debug-sections "$debug" "$scratch/plain.debug" && grep -c -a "$source" "$scratch/plain.debug")" 0
    # Compiler flags of every unit, as the compiler recorded them (see the hardening above).
    producers=$(readelf --debug-dump=info "$debug" | grep DW_AT_producer)
    for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full -O2; do
        expect "units of $program compiled with $flag" \
            "$(grep -c . <<<"$producers") $(grep -c -- " $flag" <<<"$producers")" \
            "$(grep -c . <<<"$producers") $(grep -c . <<<"$producers")"
    done
done

help=$("$root/usr/bin/qtr5-scenario" --help)
expect "qtr5-scenario --help status" "$?" 0
expect "qtr5-scenario --help" "$(head -1 <<<"$help")" "Usage: qtr5-scenario [OPTION]... FILE|FOLDER..."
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
expect "unpacked simulator's exit status" "$?" 0

# Installed as a user installs it, without recommended packages: the window opens (waiting
# for another install to finish, as when two checkouts test at once). Removed
# again afterwards unless it was installed before.
installed_before=$(dpkg-query -W -f='${Status}' qtr5-simulator 2>/dev/null | grep -c "ok installed")
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=120 --reinstall --no-install-recommends "$deb" \
    >"$scratch/install.log" 2>&1
expect "apt-get install --no-install-recommends" "$?" 0
if sim_start /usr/bin/qtr5-simulator; then
    sim_menu File Exit
    sim_wait_exit
    expect "installed simulator's exit status" "$?" 0
else
    expect "installed simulator's window" missing shown
fi
if [ "$installed_before" -eq 0 ]; then
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 qtr5-simulator >"$scratch/purge.log" 2>&1
    expect "apt-get purge" "$?" 0
    expect "files left after purge" "$(ls -d /usr/share/doc/qtr5-simulator /usr/bin/qtr5-simulator 2>/dev/null)" ""
fi

# The same commit built again in a fresh folder beside the build folder (at the same depth,
# as ccache's base_dir gives relative paths), through ccache when there is one: the same bytes.
rebuild=$build-repro
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
launchers=()
command -v ccache >/dev/null && launchers=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
rm -rf "$rebuild"
if cmake -S "$source" -B "$rebuild" -G Ninja "${launchers[@]}" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
        -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" -DCMAKE_C_COMPILER="$(cache_value CMAKE_C_COMPILER)" \
        -DCMAKE_CXX_COMPILER="$(cache_value CMAKE_CXX_COMPILER)" -DQTR5_MAINTAINER="$(cache_value QTR5_MAINTAINER)" \
        >"$scratch/rebuild.log" 2>&1 &&
    cmake --build "$rebuild" --target stripped_programs app_icons man_pages package_changelog >>"$scratch/rebuild.log" 2>&1
then
    make_packages "$rebuild" "$scratch/again"
    for file in "$deb" "$dbgsym"; do
        again=$scratch/again/$(basename "$file")
        if ! cmp -s "$file" "$again"; then
            mkdir -p "$scratch/differ"
            dpkg-deb -R "$file" "$scratch/differ/first" && dpkg-deb -R "$again" "$scratch/differ/second"
            diff -r "$scratch/differ/first" "$scratch/differ/second" | head -20
            echo "(ctest does not build: a build folder older than the checkout, or built in part with"
            echo " another CCACHE_BASEDIR, which decides between relative and absolute paths, differs too)"
            rm -rf "$scratch/differ"
        fi
        expect "$(basename "$file") built twice" "$(cmp -s "$file" "$again" && echo identical || echo different)" identical
    done
    rm -rf "$rebuild"
else
    tail -20 "$scratch/rebuild.log"
    expect "second build" failed built
fi

[ $failures -eq 0 ]
