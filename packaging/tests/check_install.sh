#!/usr/bin/env bash
# check_install.sh BUILD PREFIX PLUGINS TITLE: installs BUILD into a temporary DESTDIR under
# PREFIX, starts the installed planner through PREFIX/bin/zorvane and the installed site
# planner through PREFIX/bin/zorvane-site, offscreen with the help probe from PLUGINS,
# chooses Help > Contents in each, and checks that the installed help viewer started on the
# installed help file (at the site planner's topic for the site planner) and showed it under
# the title TITLE.
set -euo pipefail
build=$1 prefix=$2 plugins=$3 title=$4

dest=$(mktemp -d)
# A viewer that hangs on a message box is ended with the check.
cleanup() {
    local pid report
    for report in "$dest"/report-*; do
        pid=$(awk -F'\t' '$1 == "viewer" { print $2 }' "$report" 2>/dev/null || true)
        [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$dest"
}
trap cleanup EXIT
DESTDIR=$dest cmake --install "$build" >/dev/null

root=$dest$prefix
lib=$root/libexec/zorvane
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The links must be relative, so the package works wherever it is unpacked.
for link in bin/zorvane bin/zorvane-site libexec/zorvane/Help.chm; do
    [[ -L $root/$link ]] || fail "$link is not a symbolic link"
    [[ $(readlink "$root/$link") != /* ]] || fail "$link points to an absolute path"
done
for program in zorvane zorvane-site; do
    [[ $(realpath "$root/bin/$program") == "$lib/$program" ]] ||
        fail "bin/$program does not lead to $lib/$program"
done
[[ $(realpath "$lib/Help.chm") == "$root/share/zorvane/Help.chm" ]] || fail "Help.chm beside the program does not lead to share/zorvane/Help.chm"

# check PROGRAM FILE LANGUAGE: runs bin/PROGRAM, in English, and checks the viewer it
# started: on FILE, at the contents, in LANGUAGE.
check() {
    local program=$1 expected_file=$2 expected_language=$3
    local report=$dest/report-$program
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C QT_QPA_PLATFORM=offscreen \
        XDG_CONFIG_HOME="$dest/config" XDG_DATA_HOME="$dest/data" \
        QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=zorvanehelpprobe \
        ZORVANE_HELPPROBE_REPORT="$report" "$root/bin/$program" || fail "$program exited with $?"

    # The viewer runs on its own after the program has quit.
    for _ in $(seq 600); do
        grep -q '^viewer' "$report" 2>/dev/null && break
        sleep 0.1
    done
    cat "$report" 2>/dev/null || true

    local role pid exe file command language titles
    IFS=$'\t' read -r role pid exe titles < <(grep '^planner' "$report") ||
        fail "$program did not report"
    [[ $exe == "$lib/$program" ]] || fail "$program ran as $exe"
    IFS=$'\t' read -r role pid exe file command language titles < <(grep '^viewer' "$report") ||
        fail "no help viewer started from $program"
    [[ $exe == "$lib/zorvane-help" ]] || fail "the help viewer that started is $exe"
    [[ $file == "$expected_file" && $command == 1 && $language == "$expected_language" ]] ||
        fail "the help viewer was given: $file $command $language"
    [[ $titles == "window:$title" ]] || fail "the help viewer showed: $titles"
    echo "installed $program opened $file in $exe"
}
check zorvane "$lib/Help.chm" English
check zorvane-site "$lib/Help.chm::/topics/site_planner.htm" en
