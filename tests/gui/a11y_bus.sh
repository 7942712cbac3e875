# Sourced by the scripts that read the window over the accessibility bus.
# start_a11y_bus LOG: starts a private accessibility bus in the running D-Bus session, logging to
# LOG, sets a11y_bus to its process id and returns once the bus answers (or after 5 s).
start_a11y_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$1" 2>&1 &
    a11y_bus=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true' && return 0
        sleep 0.1
    done
}
