#!/usr/bin/env bash
# run-scenario.sh PLAYTEST SCENARIO: plays a scenario in a data folder of its own.
# Every line that begins with "#!" starts a new process on that folder, an hour after the one before, with the
# options that the line gives. Line numbers in messages are those of the whole file.
# The tutorials are off, unless those options say --set GameConfig.DisableTutorials=false.
set -euo pipefail

playtest=$(realpath "$1")
scenario=$(realpath "$2")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

run=0
options=()
script=""
padding=""
hasCommands=false

play() {
    $hasCommands || return 0
    "$playtest" --data data --seed $((run * 3600)) --set GameConfig.DisableTutorials=true "${options[@]}" - <<<"$script"
    run=$((run + 1))
}

while IFS= read -r line || [[ -n $line ]]; do
    if [[ $line == '#!'* ]]; then
        play
        mapfile -t options < <(xargs -r printf '%s\n' <<<"${line#'#!'}")
        script=$padding
        hasCommands=false
    elif [[ $line =~ ^[[:space:]]*[^#[:space:]] ]]; then
        hasCommands=true
    fi
    script+=$line$'\n'
    padding+=$'\n'
done <"$scenario"
play
