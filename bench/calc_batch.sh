#!/usr/bin/env bash
# bench/calc_batch.sh [ROWS] [RUNS]
#
# zorvane-calc on a schedule of cameras: a CSV file of ROWS rows (1,000,000 unless told) in,
# CSV out to a file, RUNS times (5 unless told) for each input and number of threads.
# Prints the median wall time and the rows per second it makes, the median CPU time (user and
# system, all threads) and the rows per CPU second, the largest peak resident memory
# (/usr/bin/time), and the same memory for a tenth of the rows, to show that it does not grow
# with the input. On a machine that other work shares, the wall time follows the load and
# the CPU time much less. Two inputs:
#   zoom:  target, sensor, distance (metres, some in feet), zoom and units: the window's
#          questions;
#   focal: target, sensor, distance, a lens and a resolution: the zoom found for the lens,
#          then pixel density and the DORI level.
set -euo pipefail

rows=${1:-1000000}
runs=${2:-5}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}
calc=$build/zorvane-calc
[[ -x $calc ]] || { echo "missing $calc: build first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "missing /usr/bin/time (Debian package time)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Deterministic rows that sweep the window's ranges and beyond.
make_rows() { # KIND COUNT
    awk -v kind="$1" -v n="$2" 'BEGIN {
        split("man car building", target, " ")
        split("1/4 1/3 1/2", sensor, " ")
        split("1280x720 1920x1080 2592x1944 3840x2160", resolution, " ")
        if (kind == "zoom") print "target,sensor,distance,zoom,units"
        else print "target,sensor,distance,focal,resolution"
        for (i = 0; i < n; i++) {
            t = target[i % 3 + 1]; s = sensor[int(i / 3) % 3 + 1]
            d = (1 + (i * 7919) % 1991) / 10
            if (kind == "zoom") {
                dist = (i % 5 == 4) ? sprintf("%.1fft", d * 3.28) : d
                print t "," s "," dist "," 40 + (i * 104729) % 1961 "," ((i % 2) ? "metric" : "imperial")
            } else {
                print t "," s "," d "," (28 + (i * 613) % 1200) / 10 "," resolution[i % 4 + 1]
            }
        }
    }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs one batch RUNS times; prints "median-wall-seconds median-cpu-seconds peak-kilobytes".
measure() { # INPUT JOBS
    local i walls=() cpus=() peak=0 wall user system memory
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f "%e %U %S %M" -o "$scratch/time" \
            "$calc" --batch "$1" --format csv --jobs "$2" > "$scratch/out.csv"
        read -r wall user system memory < "$scratch/time"
        walls+=("$wall")
        cpus+=("$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')")
        ((memory > peak)) && peak=$memory
    done
    # Every row came out, and none failed.
    [[ $(wc -l < "$scratch/out.csv") -eq $(wc -l < "$1") ]] || { echo "rows lost" >&2; exit 1; }
    if tail -n +2 "$scratch/out.csv" | grep -q '[^,]$'; then
        echo "rows failed" >&2
        exit 1
    fi
    echo "$(printf '%s\n' "${walls[@]}" | median) $(printf '%s\n' "${cpus[@]}" | median) $peak"
}

cores=$(nproc)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-4s %8s %10s %8s %12s %12s %14s\n' input jobs "wall s" "rows/s" "CPU s" \
    "rows/CPU s" "peak RSS KB" "at 10 %, KB"
for kind in zoom focal; do
    make_rows "$kind" "$rows" > "$scratch/$kind.csv"
    make_rows "$kind" $((rows / 10)) > "$scratch/$kind-tenth.csv"
    for jobs in 1 "$cores"; do
        read -r wall cpu peak < <(measure "$scratch/$kind.csv" "$jobs")
        read -r _ _ small < <(measure "$scratch/$kind-tenth.csv" "$jobs")
        printf '%-6s %-4s %8s %10.0f %8s %12.0f %12s %14s\n' "$kind" "$jobs" "$wall" \
            "$(awk -v r="$rows" -v s="$wall" 'BEGIN { print r / s }')" "$cpu" \
            "$(awk -v r="$rows" -v s="$cpu" 'BEGIN { print r / s }')" "$peak" "$small"
    done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
