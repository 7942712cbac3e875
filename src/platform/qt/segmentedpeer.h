#pragma once

class QWidget;

namespace platform {
class SegmentedControl;
}

namespace platform::qt {

// Makes the widget of a segmented control in content: its segments as momentary buttons side by
// side, each as wide as the segment says. A click on one presses the control with its index.
QWidget* CreateSegmentedControlPeer(SegmentedControl& control, QWidget* content);

}  // namespace platform::qt
