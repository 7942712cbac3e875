#pragma once

class QWidget;

namespace platform {
class RectControl;
}

namespace platform::qt {

// Makes the native widget of control as a child of the window's content widget, at the
// control's bounds in content coordinates, and attaches the control's peer: from then on the
// widget mirrors the control's state and turns what the user does into the control's events.
// Returns the widget (owned by content), or nil for a control class without a widget.
QWidget* CreateControlPeer(RectControl& control, QWidget* content);

}  // namespace platform::qt
