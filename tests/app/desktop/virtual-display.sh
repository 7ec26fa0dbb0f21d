# Sourced by the window tests, which set $closeWindow. Starts a virtual X server with a screen of $screen and points DISPLAY at it, and makes
# $folder, which goes with it. The processes listed in $started end with the test, the last first. Without Xvfb,
# xdotool and the programs in $needs the test is skipped (status 77), since tools/install-packages.sh --for-tests
# brings them.

for program in Xvfb xdotool "${needs[@]}"; do
    if ! command -v $program >/dev/null; then
        echo "Skipped: the window test needs $program (tools/install-packages.sh --for-tests installs it)."
        exit 77
    fi
done

folder=$(mktemp -d)
started=()
cleanUp() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        process=${started[i]}
        kill -CONT "$process" 2>/dev/null || true
        kill "$process" 2>/dev/null || true
    done
    wait 2>/dev/null
    rm -rf "$folder"
}
trap cleanUp EXIT

# Says what failed, with the logs of the games.
fail() {
    echo "Failed: $*" >&2
    for log in "$folder"/*.log; do
        echo "$(basename "$log"):" >&2
        cat "$log" >&2
    done
    exit 1
}

# Closes a window of a process, if one is named, and sets $status to the process's status once it has ended, or fails
# after that many seconds.
closeAndWait() {
    local window=$1 process=$2 seconds=$3
    [[ -z $window ]] || "$closeWindow" "$window"
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$process" 2>/dev/null; then
            status=0
            wait "$process" || status=$?
            return
        fi
        sleep 0.1
    done
    fail "the game was still running $seconds s after its window was closed"
}

# The server picks a display that is free and names it once it listens.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/server.txt" &
started+=($!)
for _ in $(seq 100); do
    [[ -s $folder/display ]] && break
    sleep 0.1
done
[[ -s $folder/display ]] || { cat "$folder/server.txt" >&2; echo "Failed: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(<"$folder/display")
