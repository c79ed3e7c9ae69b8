#!/usr/bin/env bash
# ./zorvane.sh run         installs what building and running need, builds, starts the planner
# ./zorvane.sh test        the same plus the test tools, then the whole test suite headless
# ./zorvane.sh package     the same as run plus the packaging tools, then the Debian package
# ./zorvane.sh asan        the test suite again, built with AddressSanitizer and UBSan
# ./zorvane.sh deps SET... installs package sets of scripts/packages.txt (bench, fuzz, ...)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${ZORVANE_BUILD_DIR:-$root/build}
export ZORVANE_BUILD_DIR=$build
setup=$root/scripts/setup.sh

case "${1:-}" in
run)
    bash "$setup" install build run
    bash "$setup" build OFF OFF
    exec "$build/zorvane"
    ;;
test)
    bash "$setup" install build run test
    bash "$setup" build ON OFF
    export QT_QPA_PLATFORM=offscreen
    cd "$build"
    exec ctest --output-on-failure -j"$(nproc)"
    ;;
asan)
    bash "$setup" install build run test
    asan=${ZORVANE_ASAN_BUILD_DIR:-$root/build-asan}
    flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DZORVANE_BUILD_TESTS=ON -DZORVANE_BUILD_BENCH=OFF >/dev/null
    cmake --build "$asan" -j"$(nproc)"
    export QT_QPA_PLATFORM=offscreen
    # Leaks inside fontconfig and the toolkit's caches are not the project's; they are
    # listed in tests/lsan.supp so that any other leak still fails its test.
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
    export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd "$asan"
    exec ctest --output-on-failure -j"$(nproc)"
    ;;
package)
    bash "$setup" install build run package
    bash "$setup" build OFF OFF -DCMAKE_INSTALL_PREFIX=/usr
    cd "$build"
    cpack -G DEB
    deb=$(ls -t "$build"/zorvane_*.deb | head -n 1)
    lintian --info "$deb"
    echo "Package: $deb"
    ;;
deps)
    shift
    (($#)) || { echo "usage: $0 deps SET..." >&2 && exit 2; }
    exec bash "$setup" install "$@"
    ;;
*)
    echo "usage: $0 run|test|package|asan|deps SET..." >&2
    exit 2
    ;;
esac
