#!/usr/bin/env bash
# Starts the real program under a private X server, finds its window by title, checks the
# content size, quits through File, Quit (by the menus' access keys) and expects exit status 0.
# Then the edges of a desktop session: no usable display (one line on stderr, status 1), the
# window destroyed by another client (ends as closing it does, status 0), and the program's
# connection to the display killed (status 1, no crash).
#   app_test.sh PATH-TO-QUORVANE
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

exe=${1:?usage: app_test.sh PATH-TO-QUORVANE}
title='Quorvane - Tavrenko'

fail() {
    echo "app_test: $*" >&2
    exit 1
}

if [ "${2:-}" != --inside ]; then
    for tool in xvfb-run xdotool xwininfo; do
        command -v "$tool" >/dev/null || { echo "app_test: $tool missing, skipped"; exit 77; }
    done
    exec xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" "$0" "$exe" --inside
fi

# Anything that rescales the window or swaps the dialogs changes what is measured.
unset XDG_CURRENT_DESKTOP QT_SCALE_FACTOR QT_FONT_DPI QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS

log=$(mktemp)
suppressions=$(mktemp)
trap 'rm -f "$log" "$suppressions"' EXIT
# Under LeakSanitizer: the system's D-Bus library keeps a buffer that it never frees.
echo 'leak:libdbus-1.so' >"$suppressions"
export LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

pid=
start() {
    "$exe" 2>"$log" &
    pid=$!
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name "^${title}\$" | head -n1)
    [ -n "$wid" ] || { kill "$pid" 2>/dev/null; fail "no window titled '$title'"; }
}

# Waits up to 5 s for the program to end and sets status; fails when it does not end.
ended() {
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "still running after $1"
    fi
    wait "$pid"
    status=$?
}

start
[ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "window title is '$(xdotool getwindowname "$wid")'"
width=$(xwininfo -id "$wid" | awk '/^ *Width:/ {print $2}')
[ "$width" = 1000 ] || fail "window is $width wide, not 1000"
# The content is a native child window below the menu bar.
xwininfo -tree -id "$wid" | grep -Eq ' 1000x581\+0\+[0-9]+ ' ||
    fail "no content of 1000x581 in: $(xwininfo -tree -id "$wid")"
xdotool windowfocus --sync "$wid"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key q
ended "File, Quit"
[ "$status" = 0 ] || fail "exit status $status after File, Quit; stderr: $(cat "$log")"
! grep -q 'was not handled' "$log" || fail "unhandled exception: $(cat "$log")"

for display in unset :99999; do
    if [ "$display" = unset ]; then
        env -u DISPLAY "$exe" 2>"$log"
    else
        DISPLAY=$display "$exe" 2>"$log"
    fi
    status=$?
    [ "$status" = 1 ] || fail "exit status $status with DISPLAY $display; stderr: $(cat "$log")"
    [ "$(wc -l <"$log")" = 1 ] && grep -q '^quorvane: no usable display' "$log" ||
        fail "with DISPLAY $display, stderr is not one line on the display: $(cat "$log")"
done

start
xdotool windowclose "$wid"
ended "its window was destroyed"
[ "$status" = 0 ] || fail "exit status $status after its window was destroyed; stderr: $(cat "$log")"

start
xdotool windowkill "$wid"
ended "its display connection was killed"
[ "$status" = 1 ] || fail "exit status $status after losing the display; stderr: $(cat "$log")"

echo "app_test: window '$title', content 1000x581, quit with 0; no display, a destroyed window" \
    "and a lost display end the program as they should"
