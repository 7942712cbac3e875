#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace platform {

// Records the process's arguments as the process start-up code has them; only the program's
// name (argv[0]) is ever handed on.
void RuntimeRecordProcessArguments(int argc, char** argv);
// The program's name from the recorded arguments, "quorvane" when none was recorded.
std::string RuntimeProgramName();

// Makes the runtime ready for class tables and objects; the first call of a run.
void RuntimeInit();

// The framework's initialisation (_RunFrameworkInitialization): starts the toolkit with only
// the program's name, then runs startup once with no target and no arguments. An exception
// from either passes on.
void RunFrameworkInitialization(const Delegate::Method& startup);

// Runs the installed event loop until the application quits (_RuntimeRun).
void RuntimeRun();
// Whether the run's event loop returned after a quit; false from RuntimeInit until then, so
// also after an exception that ended start-up or the loop.
bool RuntimeEndedByQuit();

}  // namespace platform
