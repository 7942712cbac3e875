#include "platform/framework/runtimeexit.h"

#include <cstdlib>

#include "platform/runtime/pluginentrypoints.h"
#include "platform/runtime/runtimeinit.h"
#include "platform/runtime/toolkit.h"
#include "platform/ui/application.h"

namespace platform {

int RuntimeExit() {
    RuntimeReleaseAppObject();
    RuntimeReleasePluginEntrypointsTable();
    CurrentToolkit().Stop();
    // A run that an exception ended before or inside the event loop did not succeed.
    return RuntimeEndedByQuit() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace platform
