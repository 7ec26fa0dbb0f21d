#!/usr/bin/env bash
# Installs what is missing, checks the formatting and runs all tests: in a release build and, apart from the long
# play-throughs, under AddressSanitizer and UBSan. It needs no display, sound card or network.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh --for-tests

echo "Checking the formatting"
formatter=$(command -v clang-format-19 || echo clang-format)
find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" "$formatter" --dry-run --Werror

buildAndTest() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset"
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --timeout 900 --output-on-failure --no-tests=error "$@"
}

buildAndTest release
buildAndTest sanitize --label-exclude long
