#!/usr/bin/env bash
# ./zorvane.sh run   installs what is missing, builds and starts the planner
# ./zorvane.sh test  the same set-up, then the whole test suite headless
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}
export ZORVANE_BUILD_DIR=$build

case "${1:-}" in
run)
    bash "$root/scripts/setup.sh"
    exec "$build/zorvane"
    ;;
test)
    bash "$root/scripts/setup.sh"
    export QT_QPA_PLATFORM=offscreen
    cd "$build"
    exec ctest --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
