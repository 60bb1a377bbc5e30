#!/usr/bin/env bash
# Installs what is missing, builds the editor and starts it: scripts/run.sh [GAME_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DTESSARINE_WERROR=ON
exec build/src/tessarine "$@"
