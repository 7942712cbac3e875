/*
 * Holds the one event loop the process uses, starting with a stand-by whose Run returns 0 at once.
 * Installing a null loop brings that stand-by back, so CurrentEventLoop has an object to
 * dereference.
 */
#include "platform/runtime/eventloop.h"

namespace platform {

namespace {

// Without a backend there is nothing to wait for.
class ImmediateEventLoop : public EventLoop {
public:
    int Run() override { return 0; }
    bool Quit() override { return true; }
};

std::shared_ptr<EventLoop>& Installed() {
    static std::shared_ptr<EventLoop> loop = std::make_shared<ImmediateEventLoop>();
    return loop;
}

}  // namespace

std::shared_ptr<EventLoop> SetEventLoop(std::shared_ptr<EventLoop> loop) {
    auto previous = Installed();
    Installed() = loop ? std::move(loop) : std::make_shared<ImmediateEventLoop>();
    return previous;
}

EventLoop& CurrentEventLoop() { return *Installed(); }

}  // namespace platform
