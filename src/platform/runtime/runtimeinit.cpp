/*
 * Sequences a run: the recorded program name starts the toolkit, the start-up routine follows, and
 * the event loop runs last. One process-wide flag, cleared by RuntimeInit, tells afterwards
 * whether the loop returned.
 */
#include "platform/runtime/runtimeinit.h"

#include "platform/runtime/eventloop.h"
#include "platform/runtime/object.h"
#include "platform/runtime/toolkit.h"

namespace platform {

namespace {

std::string& ProgramName() {
    static std::string name;
    return name;
}

bool& EndedByQuit() {
    static bool ended = false;
    return ended;
}

}  // namespace

void RuntimeRecordProcessArguments(int argc, char** argv) {
    ProgramName() = argc > 0 && argv && argv[0] ? argv[0] : "";
}

std::string RuntimeProgramName() { return ProgramName().empty() ? "quorvane" : ProgramName(); }

void RuntimeInit() {
    EndedByQuit() = false;
    // Called for its side effect: the first call registers the root class table.
    ObjectClass();
}

void RunFrameworkInitialization(const Delegate::Method& startup) {
    CurrentToolkit().Start(RuntimeProgramName());
    startup(nullptr, {});
}

void RuntimeRun() {
    CurrentEventLoop().Run();
    EndedByQuit() = true;
}

bool RuntimeEndedByQuit() { return EndedByQuit(); }

}  // namespace platform
