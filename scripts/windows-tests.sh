#!/usr/bin/env bash
# The core proven on Windows: cross-builds the core library, the demo generator and every test
# program that needs neither Qt nor the window layer with MinGW-w64 (static runtime, warnings as
# errors), then runs those tests under Wine through CTest, in a Wine prefix made afresh each time.
#   scripts/windows-tests.sh [FOLDER]    (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$PWD/${1:-build-windows}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)

bash scripts/setup.sh --with-windows

# GoogleTest for the target, built once from the sources the googletest package installs.
gtest=$folder/googletest-install
if [[ ! -f $gtest/lib/cmake/GTest/GTestConfig.cmake ]]; then
    cmake -S /usr/src/googletest -B "$folder/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$folder/googletest" -j "$jobs" >/dev/null
    cmake --install "$folder/googletest" >/dev/null
fi

# Optimised as the normal build, but without debug information, which nearly doubles the
# compile time here and serves no one: no debugger runs under the tests.
if [[ ! -f $folder/tessarine/build.ninja ]]; then
    cmake -S . -B "$folder/tessarine" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
          -DTESSARINE_GUI=OFF -DTESSARINE_BENCH=OFF -DTESSARINE_WERROR=ON \
          -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
fi
cmake --build "$folder/tessarine" -j "$jobs"

# A fresh 64-bit prefix, quiet, without the .NET and HTML runtimes no test needs.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(dirname "$(readlink -f "$wine")")/wineserver
export WINEPREFIX=$folder/wine-prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# One Wine server for the prefix's set-up and every test program, instead of one per program;
# stopped however the run ends (which also writes the prefix's registry).
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
"$wine" wineboot -i >/dev/null 2>&1
ctest --test-dir "$folder/tessarine" --output-on-failure -j "$jobs"
