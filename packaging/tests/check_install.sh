#!/usr/bin/env bash
# check_install.sh BUILD PREFIX PLUGINS TITLE: installs BUILD into a temporary DESTDIR under
# PREFIX, starts the installed planner through PREFIX/bin/zorvane offscreen with the help
# probe from PLUGINS, chooses Help > Contents, and checks that the installed help viewer
# started on the installed help file and showed it under the title TITLE.
set -euo pipefail
build=$1 prefix=$2 plugins=$3 title=$4

dest=$(mktemp -d)
report=$dest/report
# A viewer that hangs on a message box is ended with the check.
cleanup() {
    local pid
    pid=$(awk -F'\t' '$1 == "viewer" { print $2 }' "$report" 2>/dev/null || true)
    [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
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
for link in bin/zorvane libexec/zorvane/Help.chm; do
    [[ -L $root/$link ]] || fail "$link is not a symbolic link"
    [[ $(readlink "$root/$link") != /* ]] || fail "$link points to an absolute path"
done
[[ $(realpath "$root/bin/zorvane") == "$lib/zorvane" ]] || fail "bin/zorvane does not lead to $lib/zorvane"
[[ $(realpath "$lib/Help.chm") == "$root/share/zorvane/Help.chm" ]] || fail "Help.chm beside the program does not lead to share/zorvane/Help.chm"

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$dest/config" \
    QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=zorvanehelpprobe \
    ZORVANE_HELPPROBE_REPORT="$report" "$root/bin/zorvane" || fail "the planner exited with $?"

# The viewer runs on its own after the planner has quit.
for _ in $(seq 600); do
    grep -q '^viewer' "$report" 2>/dev/null && break
    sleep 0.1
done
cat "$report" 2>/dev/null || true

IFS=$'\t' read -r role pid exe titles < <(grep '^planner' "$report") || fail "the planner did not report"
[[ $exe == "$lib/zorvane" ]] || fail "the planner ran as $exe"
IFS=$'\t' read -r role pid exe file command language titles < <(grep '^viewer' "$report") ||
    fail "no help viewer started"
[[ $exe == "$lib/zorvane-help" ]] || fail "the help viewer that started is $exe"
[[ $file == "$lib/Help.chm" && $command == 1 && $language == English ]] ||
    fail "the help viewer was given: $file $command $language"
[[ $titles == "window:$title" ]] || fail "the help viewer showed: $titles"
echo "installed planner opened $file in $exe"
