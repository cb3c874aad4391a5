# The web page's build and its browser tests' tools. Sourced after scripts/deps.sh.
QTR5_WEB_TESTS=tests/web

# Emscripten needs the Debian acorn module, which another Node.js install does not find.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Node.js and npm from Debian only when the machine has none, then the browser
# tests' npm packages exactly as locked, only when they are missing or stale.
qtr5_install_web_deps() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends nodejs npm
    fi
    local stamp=$QTR5_WEB_TESTS/node_modules/.installed-package-lock.json
    if ! cmp -s "$QTR5_WEB_TESTS/package-lock.json" "$stamp"; then
        (cd "$QTR5_WEB_TESTS" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$QTR5_WEB_TESTS/package-lock.json" "$stamp"
    fi
}

# The page as plain static files in build-web/; the compiler's tree is build-wasm/.
qtr5_build_web() {
    # Emscripten builds its C and C++ libraries once into its cache, which only root may
    # write where Debian puts it.
    [ -w /usr/share/emscripten/cache ] || export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/emscripten"
    [ -f build-wasm/build.ninja ] || emcmake cmake -S . -B build-wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build build-wasm
    cmake --install build-wasm --prefix build-web >/dev/null
}
