#!/usr/bin/env bash
# Measures the real game against its budgets, in about two minutes. With --json the last line is the figures as JSON.
# This is a benchmark and not a test: run it on a machine that is doing nothing else.
set -euo pipefail
cd "$(dirname "$0")"

{
    ./run.sh --build-only
    cmake --build build/release --target bench
} >&2
exec build/release/bench "$@"
