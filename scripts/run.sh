#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it: scripts/run.sh [GAME_FOLDER]
# Without a folder it opens the demo game folder build/demo-game, written on first use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what it runs: a first start does not wait for the tests, benchmarks and fuzzers.
BUILD_TARGETS="tessarine tessarine_make_demo" bash scripts/build.sh build -DTESSARINE_WERROR=ON
if (($# == 0)); then
    demo="$PWD/build/demo-game"
    if [[ ! -f "$demo/DUNE.PAK" ]]; then
        build/tools/tessarine_make_demo "$demo" >/dev/null
    fi
    set -- "$demo"
fi
exec build/src/tessarine "$@"
