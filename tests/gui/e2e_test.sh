#!/usr/bin/env bash
# Drives the real program under a private X server and a private accessibility bus: loads the
# worked example's folder through "Folder", selects the group section, removes a file, clears
# the set and quits with ctrl+q, reading both list boxes through e2e_table.py at each step.
#   e2e_test.sh PATH-TO-QUORVANE
# Exits 77 (skipped) when the X tools, the bus tools or python3-pyatspi are missing. On a
# failure it leaves a screenshot, e2e_failure.png, in the working folder when `import` exists.
set -uo pipefail

exe=${1:?usage: e2e_test.sh PATH-TO-QUORVANE}
here=$(cd "$(dirname "$0")" && pwd)
reader=$here/e2e_table.py
fixtures=$here/../fixtures/example
launcher=/usr/libexec/at-spi-bus-launcher
title='Quorvane - Tavrenko'

skip() {
    echo "e2e_test: $* missing, skipped"
    exit 77
}

if [ "${2:-}" != --inside ]; then
    for tool in xvfb-run xdotool xwininfo dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || skip "$tool"
    done
    [ -x "$launcher" ] || skip "$launcher"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi"
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
        "$0" "$exe" --inside
fi

# Anything that rescales the window or swaps the dialogs changes what is measured.
unset XDG_CURRENT_DESKTOP QT_SCALE_FACTOR QT_FONT_DPI QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS

work=$(mktemp -d)
pid=
bus=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "e2e_test: $*" >&2
    if command -v import >/dev/null; then
        import -window root "$PWD/e2e_failure.png" && echo "e2e_test: screenshot $PWD/e2e_failure.png" >&2
    fi
    [ -s "$work/stderr" ] && echo "e2e_test: the program's stderr: $(cat "$work/stderr")" >&2
    exit 1
}

read_window() {
    /usr/bin/python3 "$reader" "$pid" "$@"
}

click() {
    xdotool mousemove --sync "$1" "$2" click 1
}

# Waits until the list box NAME shows the lines that follow, cells joined by "|".
expect_table() {
    local name=$1 IFS=$'\n'
    shift
    read_window expect "$name" "$*" >/dev/null ||
        fail "$name is not as expected after $step"
}

# Pressing a control is a real click at the middle of its extents on the bus.
press() {
    local at x y
    at=$(read_window center "$@") || fail "no $* on screen for $step"
    read -r x y <<<"$at"
    click "$x" "$y"
}

# The private runtime folder keeps the bus sockets apart from any other session.
mkdir -m 700 "$work/runtime" "$work/folder"
export XDG_RUNTIME_DIR=$work/runtime
cp "$fixtures"/TAVRalpha.xml "$fixtures"/TAVRbeta.xml "$fixtures"/TAVRgamma.xml "$work/folder/"

"$launcher" --launch-immediately --a11y=1 >"$work/bus.log" 2>&1 &
bus=$!
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.1
done

# Under LeakSanitizer: the system's D-Bus library keeps a buffer that it never frees.
echo 'leak:libdbus-1.so' >"$work/suppressions"
export LSAN_OPTIONS="suppressions=$work/suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" 2>"$work/stderr" &
pid=$!

step='start-up'
wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name "^${title}\$" | head -n1)
[ -n "$wid" ] || fail "no window titled '$title'"
expect_table table:Comparison 'Files'

step='"Folder"'
before=$(xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null)
press button:Folder
dialog=
for _ in $(seq 100); do
    dialog=$(xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null |
        grep -vxF "$before" | head -n1)
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || fail "no folder dialog after pressing \"Folder\""
# The dialog has the focus in its file-name field once it holds the keyboard focus.
xdotool windowfocus --sync "$dialog"
xdotool type --delay 5 "$work/folder"
xdotool key Return
for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null | grep -qxF "$dialog" || break
    sleep 0.1
done
xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null | grep -qxF "$dialog" &&
    fail "the folder dialog is still open after typing $work/folder and Return"
expect_table table:Comparison 'Files' 'alpha' 'beta' 'gamma'
expect_table table:Section 'Section' 'name' 'hull'

step='selecting the section "hull"'
press table:Section 1 0
expect_table table:Comparison 'Files|deck|guns' 'alpha|3|4' 'beta|5|' 'gamma||'

step='"Remove File" on beta'
press table:Comparison 1 0
read_window selected table:Comparison 1 || fail "row beta of the comparison list not selected by a click"
press button:"Remove File"
expect_table table:Comparison 'Files|deck|guns' 'alpha|3|4' 'gamma||'

step='"Clear"'
press button:Clear
expect_table table:Comparison 'Files'
# The section list keeps its rows and its selection.
expect_table table:Section 'Section' 'name' 'hull'
read_window selected table:Section 1 || fail "the section list lost its selection after $step"

step='ctrl+q'
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers ctrl+q
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after ctrl+q"
wait "$pid"
status=$?
pid=
[ "$status" = 0 ] || fail "exit status $status after ctrl+q"
! grep -q 'was not handled' "$work/stderr" || fail "unhandled exception: $(cat "$work/stderr")"
echo "e2e_test: loaded a folder, showed the group section, removed a file, cleared, quit with 0"
