#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the program runs, the
# desktop entry and the AppStream metadata pass their validators, the icons are where the
# desktop looks for them. install_test.sh BUILD_FOLDER SCRATCH_FOLDER
set -euo pipefail
build=$1
scratch=$2
id=org.tessarine.Tessarine
rm -rf "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
prefix=$scratch/prefix
for file in bin/tessarine share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
            share/icons/hicolor/256x256/apps/$id.png; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q "PNG image data, 48 x 48"
file "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q "PNG image data, 256 x 256"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tessarine" --version \
    | grep -qx "tessarine [0-9.]*"
rm -rf "$scratch"
