#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. With --build-only it stops after the build.
set -euo pipefail
cd "$(dirname "$0")"

if [[ $* != "" && $* != --build-only ]]; then
    echo "Usage: ./run.sh [--build-only]" >&2
    exit 2
fi

tools/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build build/release --target sawline playtest

if [[ $* != --build-only ]]; then
    exec build/release/sawline
fi
