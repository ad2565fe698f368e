#!/usr/bin/env bash
# Builds the browser build into build-web/ (WEB_BUILD): sets up the web toolchain and its
# libraries (tools/setup-web.sh), draws the icons with the native build's renderer, then
# compiles the game with Emscripten. The folder then holds everything a static web server
# needs: index.html, page.js, sw.js, manifest.webmanifest, the icons, leverleap.js,
# leverleap.wasm and leverleap.data.
set -euo pipefail
cd "$(dirname "$0")/.."
WEB_BUILD=${WEB_BUILD:-build-web}
BUILD=${BUILD:-build}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

root=$(JOBS=$JOBS tools/setup-web.sh | sed -n 's/^setup-web: prefix //p')
[ -n "$root" ] || { echo "build-web: tools/setup-web.sh named no prefix" >&2; exit 1; }
export EM_CONFIG="$root/emscripten.config"
export NODE_PATH=/usr/share/nodejs

# The icons: drawn natively by the game's renderer, so the native build comes first.
if [ ! -x "$BUILD/leverleap_web_icons" ]; then
    tools/setup.sh >/dev/null
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEVERLEAP_WERROR=ON >/dev/null
fi
cmake --build "$BUILD" -j "$JOBS" --target leverleap_web_icons >/dev/null
mkdir -p "$WEB_BUILD"
SDL_VIDEODRIVER=offscreen "$BUILD/leverleap_web_icons" "$WEB_BUILD"

emcmake cmake -S . -B "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release -DLEVERLEAP_WERROR=ON \
    -DLEVERLEAP_WEB_PREFIX="$root/prefix" >/dev/null
cmake --build "$WEB_BUILD" -j "$JOBS"
echo "build-web: $WEB_BUILD/ is ready (build $(cat "$WEB_BUILD/build-id.txt"))"
