#!/usr/bin/env bash
# Runs quorvane_a11y_bench on a private X server with a private accessibility bus and a listener
# for every object event on it, as a screen reader registers, and prints its figures.
#   bench/a11y_window.sh [PATH-TO-quorvane_a11y_bench]
# Needs xvfb-run, dbus-run-session, at-spi2-core and python3-pyatspi (scripts/setup installs them).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
exe=${1:-$here/../build/dev/bench/a11y/quorvane_a11y_bench}

if [ "${2:-}" != --inside ]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
        "$0" "$exe" --inside
fi

unset XDG_CURRENT_DESKTOP QT_SCALE_FACTOR QT_FONT_DPI QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS
runtime=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

. "$here/../tests/gui/a11y_bus.sh"
start_a11y_bus /dev/null
pids+=("$a11y_bus")

# The listener a screen reader would be: the events it asks for are sent to it.
/usr/bin/python3 -c '
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object:children-changed",
    "object:state-changed", "object:property-change", "object:text-changed",
    "object:selection-changed", "object:active-descendant-changed",
    "object:visible-data-changed", "window:activate", "focus:")
print("listening", flush=True)
pyatspi.Registry.start()
' >"$runtime/listener.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    grep -q listening "$runtime/listener.log" && break
    sleep 0.1
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe"
