#!/usr/bin/env bash
# run.sh [SEED] [JOBS] [PRESET]: ten hours of play by twelve players, under the sanitizers unless the preset is release.
# Their folders and logs stay in build/PRESET/soaked.
set -euo pipefail
cd "$(dirname "$0")/../.."

seed=${1:-1}
jobs=${2:-$(nproc)}
preset=${3:-fuzz}
cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" --parallel "$jobs" --target soak

cd "build/$preset"
rm -rf soaked
mkdir soaked

# soakOne SEED FPS MINUTES LEVEL
soakOne() {
    if ./soak "soaked/$1" "$@" >"soaked/$1.log" 2>&1; then
        echo "passed: soak FOLDER $* ($(tail -n 1 "soaked/$1.log"))"
    else
        echo "FAILED: soak FOLDER $* (see $PWD/soaked/$1.log)"
        return 1
    fi
}
export -f soakOne

# At each frame rate a new player, and three rich ones further on. Level 15 leads into the second loop.
player=0
while read -r fps minutes levels; do
    for level in $levels; do
        echo $((seed * 100 + ++player)) "$fps" "$minutes" "$level"
    done
done <<'PLAYERS' | xargs -L 1 -P "$jobs" bash -c 'soakOne "$@"' soakOne
144 12 0 1 3 6
60 33 0 2 5 9
15 105 0 4 12 15
PLAYERS
