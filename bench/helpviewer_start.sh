#!/usr/bin/env bash
# Start-up time of the help viewer against Debian's xchm on the same help file: from the
# moment the process is started until its window is on screen with the help file's title,
# which both programs show only once the file is read and its contents are in the window.
# Runs each program N times (default 15) after one warm-up run each, alternating, under
# a private X server, and prints the median of each in milliseconds.
#
#   bench/helpviewer_start.sh [N]        (build folder: $ZORVANE_BUILD_DIR or ./build)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}
runs=${1:-15}

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

help_file=$build/Help.chm
viewer=$build/zorvane-help
for needed in "$help_file" "$viewer"; do
    [[ -e $needed ]] || { echo "missing $needed: build the project first" >&2; exit 1; }
done
command -v xchm >/dev/null || { echo "xchm is not installed" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }

# The title both programs give the window once the file is open.
title="Zorvane Help"

# Milliseconds from starting the command until a visible window carries the title.
time_start() {
    local start now pid
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while ! xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before showing its window: $*" >&2
            return 1
        fi
        sleep 0.002
        now=$(date +%s%N)
        if (((now - start) > 30000000000)); then
            kill "$pid"
            echo "no window after 30 s: $*" >&2
            return 1
        fi
    done
    now=$(date +%s%N)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    # Wait until the window is gone so the next run starts on an empty screen.
    while xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.01; done
    echo $(((now - start) / 1000000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

time_start "$viewer" "$help_file" 1 >/dev/null
time_start xchm "$help_file" >/dev/null

ours=()
theirs=()
for ((i = 0; i < runs; i++)); do
    ours+=("$(time_start "$viewer" "$help_file" 1)")
    theirs+=("$(time_start xchm "$help_file")")
done

printf 'runs: %d each, help file %s\n' "$runs" "$help_file"
printf 'zorvane-help Help.chm 1: median %s ms  (all: %s)\n' \
    "$(printf '%s\n' "${ours[@]}" | median)" "${ours[*]}"
printf 'xchm Help.chm:           median %s ms  (all: %s)\n' \
    "$(printf '%s\n' "${theirs[@]}" | median)" "${theirs[*]}"
