#include "platform/qt/qteventloop.h"

#include <QApplication>

#include "platform/qt/windowpeer.h"
#include "platform/ui/window.h"

namespace platform::qt {

int QtEventLoop::Run() {
    if (!QCoreApplication::instance()) return 0;
    // A copy: building a peer runs framework code, which may add windows.
    const auto windows = RuntimeWindows();
    for (const auto& window : windows) {
        if (!window->NativePeer()) AttachWindowPeer(*window);
    }
    return QCoreApplication::exec();
}

bool QtEventLoop::Quit() {
    QCoreApplication::quit();
    return true;
}

}  // namespace platform::qt
