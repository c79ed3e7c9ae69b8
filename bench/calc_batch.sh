#!/usr/bin/env bash
# bench/calc_batch.sh [ROWS] [RUNS]
#
# zorvane-calc on a schedule of cameras: a CSV file of ROWS rows (1,000,000 unless told) in,
# CSV out to a file, RUNS times (5 unless told) for each input and number of threads.
# Prints the median wall time, the rows per second it makes and the largest peak resident
# memory (/usr/bin/time), and the same memory for a tenth of the rows, to show that it does
# not grow with the input. Two inputs:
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

# Runs one batch RUNS times; prints "median-seconds peak-kilobytes".
measure() { # INPUT JOBS
    local i times=() peak=0 t m
    for ((i = 0; i < runs; i++)); do
        /usr/bin/time -f "%e %M" -o "$scratch/time" \
            "$calc" --batch "$1" --format csv --jobs "$2" > "$scratch/out.csv"
        read -r t m < "$scratch/time"
        times+=("$t")
        ((m > peak)) && peak=$m
    done
    # Every row came out, and none failed.
    [[ $(wc -l < "$scratch/out.csv") -eq $(wc -l < "$1") ]] || { echo "rows lost" >&2; exit 1; }
    if grep -q '[^,]$' <(tail -n +2 "$scratch/out.csv" | head -1000); then
        echo "rows failed" >&2; exit 1
    fi
    echo "$(printf '%s\n' "${times[@]}" | median) $peak"
}

cores=$(nproc)
printf '%-6s %-5s %10s %14s %14s %18s\n' input jobs "median s" "rows/s" "peak RSS KB" "peak RSS KB, 10 %"
for kind in zoom focal; do
    make_rows "$kind" "$rows" > "$scratch/$kind.csv"
    make_rows "$kind" $((rows / 10)) > "$scratch/$kind-tenth.csv"
    for jobs in 1 "$cores"; do
        read -r seconds peak < <(measure "$scratch/$kind.csv" "$jobs")
        read -r _ small < <(measure "$scratch/$kind-tenth.csv" "$jobs")
        rate=$(awk -v r="$rows" -v s="$seconds" 'BEGIN { printf "%.0f", r / s }')
        printf '%-6s %-5s %10s %14s %14s %18s\n' "$kind" "$jobs" "$seconds" "$rate" "$peak" "$small"
    done
done
