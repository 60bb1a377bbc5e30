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

xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    openbox & manager=$!
    sleep 1
    "$1" "$2" & editor=$!
    sleep 4
    import -window root "$3"
    kill "$editor" "$manager"
' session "$PWD/build/src/tessarine" "$demo" "$PWD/docs/editor.png"
echo "docs/editor.png"
