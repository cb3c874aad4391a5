#!/usr/bin/env bash
# Installs what is missing, builds the web page into build-web/ and serves it on
# http://127.0.0.1:8080 (any static web server can host build-web/).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/web.sh
qtr5_install_deps
qtr5_build_web
echo "Serving the simulator on http://127.0.0.1:8080/ (Ctrl+C ends)" >&2
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web
