#!/usr/bin/env bash
# bench/helpviewer_start.sh [RUNS]
#
# Start-up time of the help viewer against Debian's xchm on the same help file: from just
# before the process is spawned until a window of it is on screen with the help file's
# title, which both programs show only once the file is read and its contents are in the
# window. startup_probe does the timing (it listens to the X server; no polling). Each
# program runs RUNS times (15 unless told) after one untimed start each, in turns, on a
# private Xvfb display; prints the median and every run of each in milliseconds.
set -euo pipefail

runs=${1:-15}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}

if [[ -z ${ZORVANE_HELPVIEWER_ON_XVFB:-} ]]; then
    export ZORVANE_HELPVIEWER_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "${BASH_SOURCE[0]}" "$@"
fi

help_file=$build/Help.chm
for needed in "$help_file" "$build/zorvane-help" "$build/startup_probe"; do
    [[ -e $needed ]] || { echo "missing $needed: build the project first" >&2; exit 2; }
done
xchm=$(command -v xchm) || { echo "xchm is not installed" >&2; exit 2; }

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# xchm remembers its last files and window in the user's home: give it one of its own.
export HOME=$scratch/home
mkdir "$HOME"

# The title both programs give their window once the file is open.
title="Zorvane Help"

time_start() {
    "$build/startup_probe" --title "$title" "$@" 2>>"$scratch/errors"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

time_start "$build/zorvane-help" "$help_file" 1 >/dev/null
time_start "$xchm" "$help_file" >/dev/null

: >"$scratch/ours.ms"
: >"$scratch/xchm.ms"
for ((i = 0; i < runs; ++i)); do
    time_start "$build/zorvane-help" "$help_file" 1 >>"$scratch/ours.ms"
    time_start "$xchm" "$help_file" >>"$scratch/xchm.ms"
done

printf 'runs: %d each, help file %s (%s bytes)\n' "$runs" "$help_file" "$(stat -c %s "$help_file")"
printf 'zorvane-help Help.chm 1: median %s ms  (all: %s)\n' \
    "$(median <"$scratch/ours.ms")" "$(tr '\n' ' ' <"$scratch/ours.ms")"
printf 'xchm Help.chm:           median %s ms  (all: %s)\n' \
    "$(median <"$scratch/xchm.ms")" "$(tr '\n' ' ' <"$scratch/xchm.ms")"
