#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/toolkit.h"

class QApplication;

namespace platform::qt {

// The toolkit as a QApplication that sees only the program's name, never the command line.
class QtToolkit : public Toolkit {
public:
    QtToolkit();
    ~QtToolkit() override;
    // Makes the QApplication; nothing when one exists already (a test's own). Either way Qt's
    // own settings are never written from then on.
    void Start(const std::string& programName) override;
    // Deletes the windows still open, then the QApplication this toolkit made.
    void Stop() override;

private:
    std::string m_programName;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<QApplication> m_app;
};

// Shows an unhandled exception's report in a message box when a display is present (not on the
// offscreen platform, where nobody could close it).
void ShowExceptionBox(const std::string& report);

}  // namespace platform::qt
