#include "platform/qt/controlpeers.h"

namespace platform::qt {

QWidget* CreateControlPeer(RectControl&, QWidget*) { return nullptr; }

}  // namespace platform::qt
