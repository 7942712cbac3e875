#pragma once

namespace platform {

class Object;

// What changed on a state object, for its native peer.
enum class Change {
    Bounds,        // Left, Top, Width or Height
    Settings,      // any other property (caption, enabled, font, ...)
    Text,          // the text of a text field or a label
    RowsRemoved,   // every row removed
    RowAppended,   // row `row` appended
    Cell,          // cell (row, column) written
    Columns,       // column count, headings or widths
    Selection,     // the selected row
    Children,      // segments, menu items
};

// A native peer mirrors one state object into a real widget. The state object tells its peer
// after each change; the peer reads the new state back from the object.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void Changed(Change what, int row = -1, int column = -1) = 0;
};

}  // namespace platform
