# Installs the Debian packages the simulator, its tests and its tools need, when missing.
# Sourced by the other scripts.
QTR5_PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev libxcb1-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool openbox imagemagick x11-utils libpng-dev emscripten python3 chromium
  dpkg-dev file help2man desktop-file-utils man-db clang libclang-rt-14-dev llvm-14 libx11-dev libgif-dev
  ccache lintian devscripts appstream"

qtr5_install_deps() {
    local missing=()
    for p in $QTR5_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
