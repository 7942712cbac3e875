#pragma once

#include <exception>
#include <functional>
#include <string>

namespace platform {

// The framework's handling of an exception that nothing caught (_UnhandledException): writes
// it to standard error and, when a display is present, shows it in a message box; then returns.
void UnhandledException(std::exception_ptr exception);

// The text UnhandledException reports for an exception.
std::string DescribeException(std::exception_ptr exception);

// Installs how a report is shown on a display (the Qt backend shows a message box); returns the
// one it replaces. Without one, standard error is the only report.
using ExceptionDisplay = std::function<void(const std::string& report)>;
ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display);

}  // namespace platform
