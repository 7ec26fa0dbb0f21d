#!/usr/bin/env bash
# second-start.sh SAWLINE CLOSE_WINDOW: a second game started on the data folder of a running one says in a window of
# its own and on standard error that Sawline is already running, and once that window is closed it ends with status 1,
# having touched no file in the folder. Where no window can be had, it says so on standard error, with the reason, and
# ends at once with status 1. When the first game is killed with SIGKILL, the next start plays.
# Without Xvfb, xdotool and xwininfo it is skipped.
set -euo pipefail

sawline=$(realpath "$1")
closeWindow=$(realpath "$2")

screen=1280x1024
needs=(xwininfo)
source "$(dirname "$0")/virtual-display.sh"

mkdir "$folder/home"
# Starts a game on the folder, whose standard error goes to NAME.log. Variables for it may follow the name.
start() {
    env "${@:2}" XDG_DATA_HOME="$folder/home" "$sawline" 2>"$folder/$1.log" &
    game=$!
    started+=($game)
}

# The top-level windows called Sawline, by number.
windows() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Sawline".*/\1/p' | while read -r id; do echo $((id)); done
}

# Every file in the folder, with its size, time and content.
snapshot() {
    (cd "$folder/home" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort)
}

start first
first=$game
timeout 60 xdotool search --sync --onlyvisible --name '^Sawline$' >/dev/null || fail "the first game showed no window"
gameWindow=$(windows)
sleep 2

# The first game stands still meanwhile, so that whatever changes in the folder is the second one's doing.
kill -STOP "$first"
snapshot >"$folder/before.txt"
start second
second=$game
notice=""
for _ in $(seq 100); do
    notice=$(windows | grep -vx "$gameWindow" || true)
    [[ -n $notice ]] && break
    sleep 0.1
done
[[ -n $notice ]] || fail "the second game showed no window"
kill -0 "$second" 2>/dev/null || fail "the second game ended before its window was closed"

closeAndWait "$notice" "$second" 10
[[ $status == 1 ]] || fail "the second game ended with status $status"
# The drivers may have their say, but the game's own is one line.
said=$(grep -E '^(Warning|Error|Exception): ' "$folder/second.log" || true)
[[ $(wc -l <<<"$said") == 1 && $said == "Error: Sawline is already running."* ]] ||
    fail "the second game did not say so on standard error, in one line of its own"

# Without a display the line stays, and the reason follows it.
start blind --unset=DISPLAY --unset=WAYLAND_DISPLAY
closeAndWait "" "$game" 10
[[ $status == 1 ]] || fail "the game without a display ended with status $status"
grep -q "Sawline is already running" "$folder/blind.log" || fail "the game without a display did not say so"
grep -q "The notice could not be shown: Sawline needs a display" "$folder/blind.log" ||
    fail "the game without a display did not say why it showed no notice"

snapshot >"$folder/after.txt"
diff "$folder/before.txt" "$folder/after.txt" >&2 || fail "the second game changed the folder"
kill -CONT "$first"

# Nothing is left behind that would keep the next start out.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
start third
timeout 60 xdotool search --sync --onlyvisible --name '^Sawline$' >/dev/null ||
    fail "after the first game was killed, the next start showed no window"
[[ $(windows | wc -l) == 1 ]] || fail "after the first game was killed, the next start showed more than one window"
sleep 3
kill -0 "$game" 2>/dev/null || fail "after the first game was killed, the next start ended"
grep -q "already running" "$folder/third.log" && fail "after the first game was killed, the next start was refused"
echo "Passed: the second start said that Sawline is already running and touched nothing, and a kill let go of the folder"
