#!/usr/bin/env bash
# Installs what the browser build needs and builds its libraries once.
#
# Debian's emscripten and chromium come from apt; SDL2, FreeType, SDL2_ttf, SDL2_mixer (no
# codecs: the game's sounds are synthesized), Box2D and SQLite are built from Debian's own
# source packages into a prefix outside the checkout, named by their versions:
#     ${XDG_CACHE_HOME:-~/.cache}/leverleap-web/<versions>/
# which also holds the emscripten config and its (writable) cache. A second run finds the
# prefix complete and does nothing. Prints the prefix's path as its last line, after
# "setup-web: prefix ".
#
# Nothing is downloaded but Debian's packages: emscripten's ports are never used.
set -euo pipefail

JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
# Bumped whenever the way the libraries are built changes, so an old prefix is not reused.
RECIPE=1

say() { echo "setup-web: $*" >&2; }

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    sudo=(false)
fi

packages=(emscripten chromium dpkg-dev tcl libsdl2-dev libfreetype-dev libsdl2-ttf-dev
    libsdl2-mixer-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
apt_updated=0
if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || say "apt-get update failed; trying the install with the lists at hand"
    apt_updated=1
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

version() { dpkg-query -W -f='${Version}' "$1" | sed 's/+dfsg//; s/-[^-]*$//'; }
EMSDK_VERSION=$(version emscripten)
SDL_VERSION=$(version libsdl2-dev)
FT_VERSION=$(version libfreetype-dev)
TTF_VERSION=$(version libsdl2-ttf-dev)
MIX_VERSION=$(version libsdl2-mixer-dev)
BOX2D_VERSION=$(version libbox2d-dev)
SQLITE_VERSION=$(version libsqlite3-dev)
KEY="r${RECIPE}-em${EMSDK_VERSION}-sdl${SDL_VERSION}-ft${FT_VERSION}-ttf${TTF_VERSION}-mix${MIX_VERSION}-box2d${BOX2D_VERSION}-sqlite${SQLITE_VERSION}"
ROOT="${LEVERLEAP_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/leverleap-web}/$KEY"
PREFIX="$ROOT/prefix"

if [ -f "$ROOT/complete" ]; then
    say "libraries ready"
    echo "setup-web: prefix $ROOT"
    exit 0
fi

started=$(date +%s)
mkdir -p "$ROOT"
rm -rf "$PREFIX" "$ROOT/build"
mkdir -p "$PREFIX" "$ROOT/src" "$ROOT/build" "$ROOT/emcache"

# Emscripten with a cache of our own: the package's is read-only (frozen).
if [ -z "$(ls -A "$ROOT/emcache")" ] && [ -d /usr/share/emscripten/cache ]; then
    cp -r /usr/share/emscripten/cache/. "$ROOT/emcache/"
fi
cat >"$ROOT/emscripten.config" <<EOF
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
CACHE = '$ROOT/emcache'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
EOF
# tools/web-env.sh reads these to set EM_CONFIG and NODE_PATH.
export EM_CONFIG="$ROOT/emscripten.config"
# Debian's acorn lives where a newer Node does not look.
export NODE_PATH=/usr/share/nodejs

# Debian's source packages: deb-src lines beside the deb lines.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    say "adding deb-src lines beside the deb lines"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo[@]}" tee /etc/apt/sources.list.d/leverleap-deb-src.sources >/dev/null
    fi
    if [ -f /etc/apt/sources.list ] && grep -qE '^deb ' /etc/apt/sources.list; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/leverleap-deb-src.list >/dev/null
    fi
    apt_updated=0
fi
if [ $apt_updated -eq 0 ]; then "${sudo[@]}" apt-get update -qq; fi

cd "$ROOT/src"
if [ ! -f "$ROOT/src/fetched" ]; then
    say "fetching the source packages"
    apt-get source -qq libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d sqlite3 >/dev/null 2>&1 ||
        apt-get source libsdl2 freetype libsdl2-ttf libsdl2-mixer box2d sqlite3
    touch "$ROOT/src/fetched"
fi
src() { find "$ROOT/src" -maxdepth 1 -mindepth 1 -type d -name "$1" | head -1; }

cmake_build() { # name, source dir, cmake arguments...
    local name=$1 dir=$2
    shift 2
    say "building $name"
    emcmake cmake -S "$dir" -B "$ROOT/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@" >"$ROOT/build/$name.log" 2>&1 ||
        { tail -30 "$ROOT/build/$name.log"; exit 1; }
    cmake --build "$ROOT/build/$name" -j "$JOBS" >>"$ROOT/build/$name.log" 2>&1 ||
        { tail -30 "$ROOT/build/$name.log"; exit 1; }
    cmake --install "$ROOT/build/$name" >>"$ROOT/build/$name.log" 2>&1
}

cmake_build sdl2 "$(src 'libsdl2-[0-9]*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF
cmake_build freetype "$(src 'freetype-[0-9]*')" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build sdl2_ttf "$(src 'libsdl2-ttf-[0-9]*')" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_build sdl2_mixer "$(src 'libsdl2-mixer-[0-9]*')" -DBUILD_SHARED_LIBS=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_build box2d "$(src 'box2d-[0-9]*')" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF

# SQLite: the source package is the full tree; the amalgamation is made natively, then
# compiled for the browser without threads (the game has one thread there) or extensions.
say "building sqlite"
sqlite_dir=$(src 'sqlite3-[0-9]*')
mkdir -p "$ROOT/build/sqlite"
(cd "$ROOT/build/sqlite" && "$sqlite_dir/configure" --disable-tcl >/dev/null 2>&1 &&
    make -j "$JOBS" sqlite3.c sqlite3.h >/dev/null 2>&1) ||
    { say "the SQLite amalgamation could not be made"; exit 1; }
emcc -O2 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 \
    -DSQLITE_OMIT_DEPRECATED -c "$ROOT/build/sqlite/sqlite3.c" -o "$ROOT/build/sqlite/sqlite3.o"
emar rcs "$PREFIX/lib/libsqlite3.a" "$ROOT/build/sqlite/sqlite3.o"
cp "$ROOT/build/sqlite/sqlite3.h" "$ROOT/build/sqlite/sqlite3ext.h" "$PREFIX/include/" 2>/dev/null ||
    cp "$ROOT/build/sqlite/sqlite3.h" "$PREFIX/include/"

# nlohmann-json is headers only; a copy in the prefix keeps the host's /usr/include out.
cp -r /usr/include/nlohmann "$PREFIX/include/"

rm -rf "$ROOT/src" "$ROOT/build"
touch "$ROOT/complete"
say "libraries built in $(($(date +%s) - started)) s"
echo "setup-web: prefix $ROOT"
