#pragma once

class QWidget;

namespace platform {
class Window;
}

namespace platform::qt {

// Makes the native window of window and attaches its peer: a top-level frame titled as the
// window, with the window's menu bar and a content widget of the window's Width x Height that
// holds the controls' widgets. From then on the frame follows the window's settings, resizing
// the content resizes the window (its controls move by their locks), and the frame is shown
// while the window is Visible. The window owns the peer; the peer owns the frame.
void AttachWindowPeer(Window& window);

// The content widget of a window that has a native peer, or nil.
QWidget* ContentWidgetOf(const Window& window);

}  // namespace platform::qt
