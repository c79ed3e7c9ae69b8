#!/usr/bin/env bash
# bench/startup.sh [RUNS]
#
# Start-up of the planner against the floor of a bare Qt Widgets window of the same size:
# each program is started RUNS times (20 unless told), in turns, on a private Xvfb display,
# and timed by startup_probe from just before it is spawned to its window being mapped; the
# probe also reads the program's resident memory at that moment. The bare window takes the
# size of the planner's window as the X server maps it, menu bar included. A second floor,
# "bare_text", is the same window showing one line of text: the part of the gap that any
# window with text pays for its fonts. Every start gets a fresh, empty configuration folder,
# so no real settings are read or written.
#
# With ZORVANE_BASELINE set to another build's zorvane (an earlier version, say), that
# program takes its turn in every round as well, so before and after are measured in the
# same run on the same machine. Several, separated by colons, are named baseline,
# baseline2, baseline3 and so on.
#
# With ZORVANE_SESSION_BUS=1 the run has a D-Bus session bus of its own, as a desktop
# session has. Without one, the first accessibility event of any Qt program that shows a
# text (the planner, bare_text) makes libdbus try to start a bus, which costs those starts
# a few milliseconds that no desktop start pays.
#
# Prints, for each program, the median time with its quartiles and the median resident
# memory at the map, and both as ratios to the bare window.
set -euo pipefail

runs=${1:-20}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}

if [[ -z ${ZORVANE_STARTUP_ON_XVFB:-} ]]; then
    export ZORVANE_STARTUP_ON_XVFB=1
    session=()
    [[ ${ZORVANE_SESSION_BUS:-} == 1 ]] && session=(dbus-run-session --)
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${session[@]}" bash "${BASH_SOURCE[0]}" "$@"
fi

for program in zorvane bare_window startup_probe; do
    [[ -x $build/$program ]] || { echo "missing $build/$program: build first" >&2; exit 2; }
done
names=(zorvane bare_window bare_text)
commands=("$build/zorvane" "$build/bare_window" "$build/bare_window")
if [[ -n ${ZORVANE_BASELINE:-} ]]; then
    IFS=: read -r -a baselines <<<"$ZORVANE_BASELINE"
    for ((k = 0; k < ${#baselines[@]}; ++k)); do
        program=${baselines[k]}
        [[ -x $program ]] || { echo "ZORVANE_BASELINE: no program $program" >&2; exit 2; }
        if ((k == 0)); then names+=(baseline); else names+=("baseline$((k + 1))"); fi
        commands+=("$program")
    done
fi

unset QT_QPA_PLATFORM
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start in a configuration folder of its own; prints "ms KiB WIDTHxHEIGHT".
measure() {
    local config
    config=$(mktemp -d "$scratch/config.XXXXXX")
    XDG_CONFIG_HOME=$config "$build/startup_probe" --rss "$@"
    rm -rf "$config"
}

# One start of each, not counted: fills the caches of the file system and of fontconfig.
# The planner's tells the size of its window.
size=$(measure "$build/zorvane" | awk '{ print $3 }')
commands[1]="$build/bare_window $size"
commands[2]="$build/bare_window $size Zoom"
for command in "${commands[@]}"; do
    # shellcheck disable=SC2086 # the bare window's size and text are words of their own
    measure $command >/dev/null
done

for name in "${names[@]}"; do
    : >"$scratch/$name"
done
count=${#names[@]}
for ((i = 0; i < runs; ++i)); do
    # Each round starts with the next program, so none is always first after a pause.
    for ((k = 0; k < count; ++k)); do
        j=$(((i + k) % count))
        # shellcheck disable=SC2086
        measure ${commands[j]} >>"$scratch/${names[j]}"
    done
done

# Median and quartiles of column $1 of a file; linear interpolation between ranks.
stats() {
    sort -g -k"$1,$1" "$2" | awk -v c="$1" '
        { v[NR] = $c }
        function q(p,   h, lo) { h = (NR - 1) * p + 1; lo = int(h); return v[lo] + (h - lo) * (v[lo + (lo < NR)] - v[lo]) }
        END { printf "%.1f %.1f %.1f\n", q(0.5), q(0.25), q(0.75) }'
}

read -r floor_ms _ _ < <(stats 1 "$scratch/bare_window")
read -r floor_kib _ _ < <(stats 2 "$scratch/bare_window")
printf 'runs each: %d, in turns; window %s (the planner'"'"'s as mapped, and the bare one'"'"'s)\n' "$runs" "$size"
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] && echo "with a D-Bus session bus"
printf '%-12s %10s %17s %12s %11s %10s\n' program "median ms" "quartiles ms" "RSS MiB" "time ratio" "RSS ratio"
for name in "${names[@]}"; do
    read -r ms q1 q3 < <(stats 1 "$scratch/$name")
    read -r kib _ _ < <(stats 2 "$scratch/$name")
    awk -v n="$name" -v ms="$ms" -v q1="$q1" -v q3="$q3" -v kib="$kib" -v fms="$floor_ms" -v fkib="$floor_kib" 'BEGIN {
        printf "%-12s %10.1f %8.1f - %6.1f %12.1f %11.2f %10.2f\n", n, ms, q1, q3, kib / 1024, ms / fms, kib / fkib
    }'
done
