#!/usr/bin/env bash
# bench/startup.sh [RUNS]
#
# Start-up time of the planner against the floor of a bare Qt Widgets window: each
# program is started RUNS times (20 unless told), alternately, on a private Xvfb display,
# and timed by startup_probe from just before it is spawned to its window being mapped.
# Every run gets a fresh, empty configuration folder, so no real settings are read or
# written. Prints both medians in milliseconds and their ratio.
set -euo pipefail

runs=${1:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}

if [[ -z ${ZORVANE_STARTUP_ON_XVFB:-} ]]; then
    export ZORVANE_STARTUP_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$@"
fi

for program in zorvane bare_window startup_probe; do
    [[ -x $build/$program ]] || { echo "missing $build/$program: build first" >&2; exit 2; }
done

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One timed start in a configuration folder of its own; prints milliseconds.
time_start() {
    local config
    config=$(mktemp -d "$scratch/config.XXXXXX")
    XDG_CONFIG_HOME=$config "$build/startup_probe" "$build/$1"
    rm -rf "$config"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of each, not counted: fills the caches of the file system and of fontconfig.
time_start zorvane >/dev/null
time_start bare_window >/dev/null

: >"$scratch/zorvane.ms"
: >"$scratch/bare_window.ms"
for ((i = 0; i < runs; ++i)); do
    time_start zorvane >>"$scratch/zorvane.ms"
    time_start bare_window >>"$scratch/bare_window.ms"
done

planner=$(median <"$scratch/zorvane.ms")
floor=$(median <"$scratch/bare_window.ms")
awk -v n="$runs" -v a="$planner" -v b="$floor" 'BEGIN {
    printf "runs each:            %d\n", n
    printf "zorvane, median:      %.1f ms\n", a
    printf "bare_window, median:  %.1f ms\n", b
    printf "ratio zorvane/bare:   %.2f\n", a / b
}'
