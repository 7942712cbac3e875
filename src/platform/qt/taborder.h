#pragma once

#include <utility>
#include <vector>

class QWidget;

namespace platform {
class RectControl;
}

namespace platform::qt {

// Chains the keyboard focus through the widgets of a window's controls in the order of their
// TabIndex values: a control inside another (by InitialParent) comes within its parent's place,
// among its siblings by its own TabIndex; equal places keep the order of creation. A widget
// that holds focusable children (the segments of a segmented control) takes their place.
void ChainTabOrder(const std::vector<std::pair<const RectControl*, QWidget*>>& controls);

}  // namespace platform::qt
