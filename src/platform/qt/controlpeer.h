#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/ui/peer.h"
#include "platform/ui/rectcontrol.h"

namespace platform::qt {

// What every control peer does: the widget follows the control's bounds, Enabled and Visible,
// and bears the control's name as its object name. Its accessible name is Qt's: a caption, a
// title, or the label that names it. A peer is owned by its control; the widget
// is owned by the window's content widget, and either may go first.
class ControlPeer : public Peer {
public:
    void Changed(Change what, int row, int column) final;
    // Applies the control's whole state; the creating function calls it once the peer is set.
    void ShowState();

protected:
    ControlPeer(RectControl& control, QWidget* widget);

    // Brings the rest of the control's state over after a change; never called once the widget
    // is gone.
    virtual void Update(Change what, int row, int column) = 0;

    RectControl& m_control;
    QPointer<QWidget> m_widget;
};

// Gives control a new PeerType over widget and shows the control's state in it; returns widget.
template <class PeerType, class Control, class Widget>
Widget* AttachPeer(Control& control, Widget* widget) {
    auto peer = std::make_shared<PeerType>(control, widget);
    control.SetPeer(peer);
    peer->ShowState();
    return widget;
}

}  // namespace platform::qt
