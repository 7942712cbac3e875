#pragma once

namespace platform::qt {

// Puts Qt under the framework: the toolkit (QApplication), the event loop, the file dialogs,
// the URL opener and the message box for unhandled exceptions. Call once, before the run.
void InstallBackend();

}  // namespace platform::qt
