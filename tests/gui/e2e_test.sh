#!/usr/bin/env bash
# Drives the real program under a private X server and a private accessibility bus, finding
# controls as a screen reader does (role and name) and reading both list boxes through
# e2e_table.py at each step: each of the three file dialogs cancelled, then "Single File",
# "Multiple Files" and "Folder" answered through the real dialogs; the group section selected,
# a file removed, the set cleared; the forum button (a stand-in xdg-open records the address);
# the window made larger, with every control moved and stretched by its locks on screen; ctrl+q.
# The program runs with HOME and XDG_CONFIG_HOME in empty folders, which must stay empty.
#   e2e_test.sh PATH-TO-QUORVANE
# Exits 77 (skipped) when the X tools, the bus tools or python3-pyatspi are missing. On a
# failure it leaves a screenshot, e2e_failure.png, in the working folder when `import` exists.
set -uo pipefail

exe=${1:?usage: e2e_test.sh PATH-TO-QUORVANE}
here=$(cd "$(dirname "$0")" && pwd)
reader=$here/e2e_table.py
fixtures=$here/../fixtures/example
title='Quorvane - Tavrenko'

skip() {
    echo "e2e_test: $* missing, skipped"
    exit 77
}

if [ "${2:-}" != --inside ]; then
    for tool in xvfb-run xdotool xwininfo dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || skip "$tool"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher"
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
mkdir -m 700 "$work/runtime"
mkdir "$work/folder" "$work/home" "$work/config" "$work/bin"
export XDG_RUNTIME_DIR=$work/runtime
cp "$fixtures"/TAVRalpha.xml "$fixtures"/TAVRbeta.xml "$fixtures"/TAVRgamma.xml "$work/folder/"
# The desktop's opener, as QDesktopServices finds it: it only notes the address.
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

. "$here/a11y_bus.sh"
start_a11y_bus "$work/bus.log"
bus=$a11y_bus

# Under LeakSanitizer: the system's D-Bus library keeps a buffer that it never frees.
echo 'leak:libdbus-1.so' >"$work/suppressions"
export LSAN_OPTIONS="suppressions=$work/suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
HOME=$work/home XDG_CONFIG_HOME=$work/config PATH="$work/bin:$PATH" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" 2>"$work/stderr" &
pid=$!

step='start-up'
wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name "^${title}\$" | head -n1)
[ -n "$wid" ] || fail "no window titled '$title'"
expect_table table:Comparison 'Files'

windows() {
    xdotool search --onlyvisible --pid "$pid" --name '' 2>/dev/null
}

# Presses the segment SEGMENT and answers its dialog with TEXT typed into the file-name field
# and Return, or cancels it with Escape when TEXT is empty; returns once the dialog is gone.
through_dialog() {
    local segment=$1 text=$2 before dialog=
    step="\"$segment\" ${text:+answered with $text}${text:-cancelled}"
    before=$(windows)
    press button:"$segment"
    for _ in $(seq 100); do
        dialog=$(windows | grep -vxF "$before" | head -n1)
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || fail "no dialog after pressing \"$segment\""
    # The dialog has the focus in its file-name field once it holds the keyboard focus.
    xdotool windowfocus --sync "$dialog"
    if [ -n "$text" ]; then
        xdotool type --delay 5 "$text"
        xdotool key Return
    else
        xdotool key Escape
    fi
    for _ in $(seq 100); do
        windows | grep -qxF "$dialog" || return 0
        sleep 0.1
    done
    fail "the dialog is still open after $step"
}

for segment in 'Single File' 'Multiple Files' 'Folder'; do
    through_dialog "$segment" ''
    expect_table table:Comparison 'Files'
    expect_table table:Section 'Section'
done

through_dialog 'Single File' "$work/folder/TAVRalpha.xml"
expect_table table:Comparison 'Files' 'alpha'
expect_table table:Section 'Section' 'name' 'hull'

through_dialog 'Multiple Files' "\"$work/folder/TAVRbeta.xml\" \"$work/folder/TAVRgamma.xml\""
expect_table table:Comparison 'Files' 'alpha' 'beta' 'gamma'

# The folder holds the same three: each is stored again in its place.
through_dialog 'Folder' "$work/folder"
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

step='the forum button'
press button:'Umbrin Central Forum'
for _ in $(seq 50); do
    [ -s "$work/opened" ] && break
    sleep 0.1
done
grep -Eqx 'http://[^/]+/community/forum/viewtopic\.php\?id=[0-9]+' "$work/opened" 2>/dev/null ||
    fail "the forum button opened: $(cat "$work/opened" 2>/dev/null)"

# Each control as "X Y WIDTH HEIGHT" on the screen, for a resize of dW x dH.
controls=(table:Section button:Folder label:'Prefix to search:' text:'Prefix to search:'
    button:'Remove File' button:Clear table:Comparison button:'Umbrin Central Forum')
# What each does by its locks: its x and width change by dW times the first and third number,
# its y and height by dH times the second and fourth.
moves=('0 0 0 1' '0 1 0 0' '0 1 0 0' '0 1 0 0' '0 1 0 0' '0 1 0 0' '0 0 1 1' '0 1 1 0')
step='making the window 100 wider and 50 taller'
declare -A before
for c in "${controls[@]}"; do
    before[$c]=$(read_window extents "$c") || fail "no $c on screen"
done
read -r width height < <(xwininfo -id "$wid" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
xdotool windowsize --sync "$wid" $((width + 100)) $((height + 50))
for i in "${!controls[@]}"; do
    c=${controls[$i]}
    read -r x0 y0 w0 h0 <<<"${before[$c]}"
    read -r dx dy dw dh <<<"${moves[$i]}"
    wanted="$((x0 + 100 * dx)) $((y0 + 50 * dy)) $((w0 + 100 * dw)) $((h0 + 50 * dh))"
    shown=
    for _ in $(seq 30); do
        shown=$(read_window extents "$c")
        [ "$shown" = "$wanted" ] && break
        sleep 0.1
    done
    [ "$shown" = "$wanted" ] || fail "$c is at $shown after $step, not $wanted (was ${before[$c]})"
done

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
written=$(find "$work/home" "$work/config" -mindepth 1)
[ -z "$written" ] || fail "the program wrote: $written"
echo "e2e_test: three dialogs cancelled and answered, group section, remove, clear, forum," \
    "resize by the locks, quit with 0, nothing written"
