#!/usr/bin/python3
"""Reads the real program's window over the accessibility bus, for e2e_test.sh.

  e2e_table.py PID show LIST               print the list box LIST as text (see below)
  e2e_table.py PID expect LIST TEXT        wait until the list box LIST shows TEXT
  e2e_table.py PID center CONTROL [ROW COL]
                                           print "X Y", the screen centre of CONTROL or of
                                           its cell at ROW, COL
  e2e_table.py PID selected LIST ROW       wait until row ROW of the list box LIST is selected
  e2e_table.py PID extents CONTROL         print "X Y WIDTH HEIGHT" of CONTROL on the screen

A control is found as a screen reader finds it, by its role and its accessible name, written
ROLE:NAME: "button:Clear", "table:Comparison" (ROLE one of the keys of ROLES below).

A list box as text: the column headings on the first line, then one line per row, the cells
of a line joined by "|", every column of the table present (an empty cell is an empty text).
Each command polls for up to TIMEOUT seconds (the environment's E2E_TIMEOUT, 10 by default)
and exits 1 with what it last saw when its wait runs out.
"""

import os
import sys
import time

import pyatspi

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "10"))
ROLES = {
    "button": pyatspi.ROLE_PUSH_BUTTON,
    "table": pyatspi.ROLE_TABLE,
    "text": pyatspi.ROLE_TEXT,
    "label": pyatspi.ROLE_LABEL,
    "window": pyatspi.ROLE_FRAME,
}


class NotYet(Exception):
    """What a poll looks for is not (yet) on the bus."""


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            # The bus client caches names and children; a poll must see them afresh.
            app.clear_cache()
            return app
    raise NotYet(f"no application of process {pid} on the accessibility bus")


def control(pid, spec):
    role, _, name = spec.partition(":")
    if role not in ROLES:
        sys.exit(f"e2e_table: no role {role!r} in {spec!r}")
    found = pyatspi.findDescendant(
        application(pid), lambda node: node.getRole() == ROLES[role] and node.name == name
    )
    if found is None:
        raise NotYet(f"no {role} named {name!r}")
    return found


def table_text(pid, name):
    table = control(pid, name).queryTable()
    lines = ["|".join(table.getColumnDescription(c) for c in range(table.nColumns))]
    for r in range(table.nRows):
        lines.append("|".join(table.getAccessibleAt(r, c).name for c in range(table.nColumns)))
    return "\n".join(lines)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        raise NotYet(f"{node.name!r} has no extents on screen")
    return box


def center(node):
    box = extents(node)
    return f"{box.x + box.width // 2} {box.y + box.height // 2}"


def cell_center(pid, name, row, column):
    table = control(pid, name).queryTable()
    if row >= table.nRows or column >= table.nColumns:
        raise NotYet(f"{name} has no cell {row}, {column}")
    return center(table.getAccessibleAt(row, column))


def row_selected(pid, name, row):
    table = control(pid, name).queryTable()
    if row >= table.nRows or not table.getAccessibleAt(row, 0).getState().contains(
        pyatspi.STATE_SELECTED
    ):
        raise NotYet(f"row {row} of {name} is not selected")
    return ""


def expect(pid, name, wanted):
    shown = table_text(pid, name)
    if shown != wanted:
        raise NotYet(f"{name} shows:\n{shown}\nexpected:\n{wanted}")
    return shown


def poll(read):
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            return read()
        except (NotYet, LookupError, RuntimeError) as reason:
            # LookupError and RuntimeError: the tree changed under the read; read it again.
            if time.monotonic() >= deadline:
                print(f"e2e_table: {reason}", file=sys.stderr)
                sys.exit(1)
        time.sleep(0.1)


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    pid, command, name, rest = int(argv[1]), argv[2], argv[3], argv[4:]
    if command == "show":
        read = lambda: table_text(pid, name)
    elif command == "expect" and len(rest) == 1:
        read = lambda: expect(pid, name, rest[0])
    elif command == "center" and not rest:
        read = lambda: center(control(pid, name))
    elif command == "center" and len(rest) == 2:
        read = lambda: cell_center(pid, name, int(rest[0]), int(rest[1]))
    elif command == "extents" and not rest:
        read = lambda: "{0.x} {0.y} {0.width} {0.height}".format(extents(control(pid, name)))
    elif command == "selected" and len(rest) == 1:
        read = lambda: row_selected(pid, name, int(rest[0]))
    else:
        sys.exit(__doc__)
    shown = poll(read)
    if shown:
        print(shown)


if __name__ == "__main__":
    main(sys.argv)
