#!/usr/bin/env bash
# Makes the Debian package as a user would ("cpack -G DEB" in the build folder), unpacks it
# into a scratch folder and runs the program from there; its dependencies come from
# dpkg-shlibdeps. package_test.sh BUILD_FOLDER SCRATCH_FOLDER
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch" >/dev/null)
package=$(ls "$scratch"/tessarine_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends"
dpkg-deb -x "$package" "$scratch/root"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/tessarine" --version \
    | grep -qx "tessarine [0-9.]*"
[[ -f "$scratch/root/usr/share/applications/org.tessarine.Tessarine.desktop" ]]
rm -rf "$scratch"
