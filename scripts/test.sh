#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#   1. the whole suite in the normal build (warnings are errors),
#   2. the core's tests built for Windows with MinGW-w64 and run under Wine
#      (scripts/windows-tests.sh),
#   3. each fuzz target for a bounded time (FUZZ_SECONDS, default 30),
#   4. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# scripts/test.sh --quick runs step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

bash scripts/setup.sh --with-fuzz
bash scripts/build.sh build -DTESSARINE_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs"
if [[ "${1:-}" == "--quick" ]]; then
    exit 0
fi

bash scripts/windows-tests.sh

bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"

bash scripts/build.sh build-asan -DTESSARINE_SANITIZE=ON -DTESSARINE_BENCH=OFF -DTESSARINE_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs"
