#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh FOLDER [CMAKE OPTIONS...]
# BUILD_TARGETS="a b" builds only those targets (and what they need) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
shift
if [[ ! -f "$folder/build.ninja" ]]; then
    cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
fi
read -r -a targets <<<"${BUILD_TARGETS:-}"
cmake --build "$folder" -j "$(nproc)" ${targets[@]:+--target "${targets[@]}"}
