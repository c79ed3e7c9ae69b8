#!/usr/bin/env bash
# setup.sh install SET...          installs the missing packages of the named sets
# setup.sh build TESTS BENCH [ARG...]  configures with both options (ON or OFF) and any
#                                      further cmake arguments, then builds
# Used by zorvane.sh; safe to run again: it does nothing that is already done.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list=$root/scripts/packages.txt

# The packages of one set of packages.txt: the lines under its [name], comments left out.
packages_of() {
    awk -v want="[$1]" '
        /^[[:space:]]*(#|$)/ { next }
        /^\[/ { inside = ($1 == want); known = known || inside; next }
        inside { print $1 }
        END { if (!known) exit 1 }' "$list" || {
        echo "setup.sh: no package set '$1' in scripts/packages.txt" >&2
        return 1
    }
}

install_sets() {
    local wanted=() missing=() set pkg status
    for set in "$@"; do
        packages_of "$set" >/dev/null
        mapfile -t -O "${#wanted[@]}" wanted < <(packages_of "$set")
    done
    for pkg in "${wanted[@]}"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        [[ $status == "install ok installed" ]] || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The options go to every configure, so one build folder moves between the commands.
build() {
    local tests=$1 bench=$2 dir=${ZORVANE_BUILD_DIR:-$root/build}
    shift 2
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZORVANE_BUILD_TESTS="$tests" -DZORVANE_BUILD_BENCH="$bench" "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

case "${1:-}" in
install) shift && install_sets "$@" ;;
build) shift && build "$@" ;;
*)
    echo "usage: $0 install SET... | build TESTS BENCH [ARG...]" >&2
    exit 2
    ;;
esac
