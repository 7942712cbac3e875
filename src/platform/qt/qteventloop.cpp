#include "platform/qt/qteventloop.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/windowpeer.h"
#include "platform/ui/window.h"

namespace platform::qt {

namespace {

bool g_running = false;

// Qt calls exit() from inside the loop when the display goes away. The framework's globals
// must not be torn down under the running loop then: the process ends at once, as a failure.
void EndAtOnceWhileRunning() {
    if (!g_running) return;
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int QtEventLoop::Run() {
    if (!QCoreApplication::instance()) return 0;
    static const bool guarded = std::atexit(EndAtOnceWhileRunning) == 0;
    (void)guarded;
    // A copy: building a peer runs framework code, which may add windows.
    const auto windows = RuntimeWindows();
    for (const auto& window : windows) {
        if (!window->NativePeer()) AttachWindowPeer(*window);
    }
    g_running = true;
    const int status = QCoreApplication::exec();
    g_running = false;
    return status;
}

bool QtEventLoop::Quit() {
    QCoreApplication::quit();
    return true;
}

}  // namespace platform::qt
