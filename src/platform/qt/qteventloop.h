#pragma once

#include "platform/runtime/eventloop.h"

namespace platform::qt {

// The event loop as QApplication::exec. Run first gives every window the framework holds its
// native peer, so the windows made at start-up appear.
class QtEventLoop : public EventLoop {
public:
    // Returns at once with 0 when the toolkit was not started.
    int Run() override;
    // Asks QApplication to quit; true, also when no loop runs.
    bool Quit() override;
};

}  // namespace platform::qt
