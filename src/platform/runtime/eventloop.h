#pragma once

#include <memory>

namespace platform {

// The service behind the event loop: Qt runs a real one; without a backend the loop returns at
// once, as after a quit.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Runs until Quit is asked for; returns the loop's exit code.
    virtual int Run() = 0;
    // Asks the running loop to end; true when the request was taken.
    virtual bool Quit() = 0;
};

// Installs the event loop; returns the one it replaces.
std::shared_ptr<EventLoop> SetEventLoop(std::shared_ptr<EventLoop> loop);
// The installed event loop (a loop that returns at once when none was installed).
EventLoop& CurrentEventLoop();

}  // namespace platform
