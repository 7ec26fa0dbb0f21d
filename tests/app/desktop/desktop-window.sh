#!/usr/bin/env bash
# desktop-window.sh SAWLINE PLAYTEST CLOSE_WINDOW: plays the real game in a real window on a virtual X server, as a
# player would with the mouse. A click accepts the consent window, holding drives the train, and closing the window
# ends the game at once, with status 0 and nothing logged as an error, and keeps the drive for the next start.
# Without Xvfb and xdotool it is skipped.
set -euo pipefail

sawline=$(realpath "$1")
playtest=$(realpath "$2")
closeWindow=$(realpath "$3")

screen=720x1280
needs=()
source "$(dirname "$0")/virtual-display.sh"

mkdir "$folder/home"
XDG_DATA_HOME=$folder/home "$sawline" 2>"$folder/game.log" &
game=$!
started+=($game)

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sawline$' | head -n 1) ||
    fail "no window called Sawline appeared"
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/ *Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
[[ $height -gt $width ]] || fail "the window is ${width}x$height, not portrait"

# Moves the mouse to a point given in thousandths of the window, so that it holds at any size, then does the rest.
at() {
    xdotool mousemove --window "$window" $((width * $1 / 1000)) $((height * $2 / 1000)) "${@:3}"
}

# The consent window's Accept button, pressed until the answer reaches the preferences: the window shows up only once
# the game has booted, which takes a while on a busy machine.
preferences=$folder/home/Sawline/Preferences.json
for _ in $(seq 60); do
    at 500 737 click 1
    sleep 1
    grep -qs '"cons": 1' "$preferences" && break
done
grep -qs '"cons": 1' "$preferences" || fail "pressing Accept did not answer the consent window"

# Then a finger on the field, once the level has loaded.
sleep 3
at 500 620 mousedown 1
sleep 12
xdotool mouseup 1
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"

closeAndWait "$window" "$game" 20
[[ $status == 0 ]] || fail "the game ended with status $status"
if grep -E '^(Error|Exception): ' "$folder/game.log" >&2; then
    fail "the game logged the errors above"
fi

# A second start on the same folder is in the level, with the drive that was saved when the window closed.
texts=$("$playtest" --data "$folder/home/Sawline" - <<<$'wait 1\ncheck level == 1\ntexts') ||
    fail "the next start did not find the level"
progress=$(grep -oE '"[0-9]+\.[0-9]%"' <<<"$texts" | head -n 1)
[[ -n $progress && $progress != '"0.0%"' ]] || fail "the next start shows no progress: $texts"
echo "Passed: the click entered the level, and closing kept $progress of it"
