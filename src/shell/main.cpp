// The process entry: the Qt backend under the framework, then the program's whole run.
#include "platform/qt/backend.h"
#include "platform/runtime/runtimeinit.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    platform::RuntimeRecordProcessArguments(argc, argv);
    platform::qt::InstallBackend();
    return ProcessMain();
}
