#!/usr/bin/env bash
# Installs the Debian packages the project builds with, only those that are missing.
# Safe to run again and again: with everything present it does nothing and says so.
set -euo pipefail

packages=(
    build-essential
    cmake
    pkg-config
    nlohmann-json3-dev
    libbox2d-dev
    libsqlite3-dev
    libsdl2-dev
    libsdl2-ttf-dev
    libsdl2-mixer-dev
    libsdl2-image-dev
    fonts-dejavu-core
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    clang
    libclang-rt-14-dev
    clang-format
    clang-tidy
    python3
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: every package is installed"
    exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "setup: missing packages (${missing[*]}) and no sudo to install them as $(whoami)" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq || echo "setup: apt-get update failed; trying the install with the lists at hand" >&2
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
