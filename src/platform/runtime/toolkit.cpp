/*
 * Holds the one toolkit service the process uses, starting with one whose Start and Stop do
 * nothing. Installing null brings that one back, so CurrentToolkit has an object to return.
 */
#include "platform/runtime/toolkit.h"

namespace platform {

namespace {

// Without a backend the framework runs without a display.
class NoToolkit : public Toolkit {
public:
    void Start(const std::string&) override {}
    void Stop() override {}
};

std::shared_ptr<Toolkit>& Installed() {
    static std::shared_ptr<Toolkit> toolkit = std::make_shared<NoToolkit>();
    return toolkit;
}

}  // namespace

std::shared_ptr<Toolkit> SetToolkit(std::shared_ptr<Toolkit> toolkit) {
    auto previous = Installed();
    Installed() = toolkit ? std::move(toolkit) : std::make_shared<NoToolkit>();
    return previous;
}

Toolkit& CurrentToolkit() { return *Installed(); }

}  // namespace platform
