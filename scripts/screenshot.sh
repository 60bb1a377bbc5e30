#!/usr/bin/env bash
# Makes docs/editor.png: the editor on the demo game folder, on a virtual 1280 x 800 screen
# under a window manager. Installs what is missing (the build's packages, Xvfb, openbox,
# ImageMagick, xdotool) and builds first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/setup.sh --with-screenshot
bash scripts/build.sh build -DTESSARINE_WERROR=ON
demo="$PWD/build/demo-game"
if [[ ! -f "$demo/DUNE.PAK" ]]; then
    build/tools/tessarine_make_demo "$demo" >/dev/null
fi

# The editor keeps its settings and recovery copies in a folder of its own for this run, so the
# picture neither depends on nor changes the user's recent folders and unsaved edits. It draws on
# the virtual screen even where the tests' QT_QPA_PLATFORM=offscreen is set.
state="$(mktemp -d)"
trap 'rm -rf "$state"' EXIT

# On that screen the maximized window puts the tile map list's down arrow at (147, 753): ten
# steps bring the first building to the top of the list, and a click on it shows its frame in
# the edit view. The pointer stays on the map, so the status line tells its size and frames.
XDG_CONFIG_HOME="$state/config" XDG_DATA_HOME="$state/data" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    openbox 2>/dev/null & manager=$!
    sleep 1
    "$1" "$2" & editor=$!
    sleep 4
    for step in $(seq 10); do
        xdotool mousemove 147 753 click 1
        sleep 0.2
    done
    xdotool mousemove 70 600 click 1
    sleep 1
    xdotool mousemove 72 595
    sleep 1
    import -window root "$3"
    kill "$editor" "$manager"
' session "$PWD/build/src/tessarine" "$demo" "$PWD/docs/editor.png"
echo "docs/editor.png"
