#pragma once

#include <memory>
#include <string>

namespace platform {

// The service behind the user-interface toolkit: the Qt backend starts a QApplication; without
// a backend there is nothing to start.
class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Starts the toolkit with programName as its only argument, so the toolkit reads no option
    // from the command line. Raises when the toolkit cannot start.
    virtual void Start(const std::string& programName) = 0;
    // Shuts the toolkit down: its remaining windows go with it. Nothing when it never started.
    virtual void Stop() = 0;
};

// Installs the toolkit; returns the one it replaces.
std::shared_ptr<Toolkit> SetToolkit(std::shared_ptr<Toolkit> toolkit);
// The installed toolkit (one that does nothing when none was installed).
Toolkit& CurrentToolkit();

}  // namespace platform
