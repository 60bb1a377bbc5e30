#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
# Quick and offline when everything is already there.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev googletest libgtest-dev libgmock-dev
          libbenchmark-dev fonts-dejavu-core)
# The install and package tests: the desktop entry and metadata validators, the Debian package
# tools (dpkg-shlibdeps finds the package's dependencies), and "file" to look at the icons.
packages+=(desktop-file-utils appstream dpkg-dev file)
if [[ "${1:-}" == "--with-fuzz" ]]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [[ "${1:-}" == "--with-screenshot" ]]; then
    packages+=(xvfb openbox imagemagick xdotool)
fi
if [[ "${1:-}" == "--with-windows" ]]; then
    packages+=(g++-mingw-w64-x86-64-posix wine wine64)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
