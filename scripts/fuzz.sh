#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time: scripts/fuzz.sh [SECONDS]
# Each target starts from the seeds its fuzz/<name>_seeds.cpp writes. A crash stops the script
# and leaves the input in build-fuzz/artifacts/; turn it into a regression test.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
CXX=clang++ bash scripts/build.sh build-fuzz -DTESSARINE_FUZZ=ON -DTESSARINE_GUI=OFF \
    -DTESSARINE_TESTS=OFF -DTESSARINE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
mkdir -p build-fuzz/artifacts
for target in build-fuzz/fuzz/fuzz_*; do
    [[ -x "$target" ]] || continue
    name=${target##*/fuzz_}
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    if [[ -x build-fuzz/fuzz/seeds_$name ]]; then
        "build-fuzz/fuzz/seeds_$name" "$corpus"
    fi
    echo "== fuzz_$name for ${seconds}s"
    log=build-fuzz/$name.log
    if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$name found a failing input; see build-fuzz/artifacts/"
        exit 1
    fi
    tail -n 1 "$log"
done
