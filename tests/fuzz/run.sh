#!/usr/bin/env bash
# run.sh [SECONDS] [JOBS] [TARGET]...: fuzzes each target, or those named, for that long (ten minutes by default).
# Logs, findings and the corpora, which the next run goes on from, stay in build/fuzz/fuzzed.
set -euo pipefail
cd "$(dirname "$0")/../.."

export seconds=${1:-600}
jobs=${2:-$(nproc)}
targets=${*:3}
cmake --preset fuzz --log-level=WARNING
cmake --build build/fuzz --parallel "$jobs" --target fuzzer
cd build/fuzz

# A smaller heap is quicker to fork.
export ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=2

fuzzOne() {
    local kept=fuzzed/$1 scratch status=0
    mkdir -p "$kept/corpus"
    scratch=$(mktemp -d)
    ./fuzzer --target="$1" --data="$scratch/data" --seeds="$kept/corpus" "$kept/corpus" -artifact_prefix="$kept/" \
        -max_total_time="$seconds" -max_len=16384 -mutate_depth=2 -report_slow_units=1000 >"$kept/log" 2>&1 || status=1
    rm -rf "$scratch"
    if ((status == 0)); then
        echo "$1: $(grep -a '^Done' "$kept/log"), no finding"
    else
        echo "$1: FINDING, see $PWD/$kept/log"
    fi
    return $status
}
export -f fuzzOne

xargs -n 1 -P "$jobs" bash -c 'fuzzOne "$1"' fuzzOne <<<"${targets:-cache durability progress legacy services formats}"
