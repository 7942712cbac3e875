#include "platform/framework/runtimeexit.h"

#include "platform/runtime/pluginentrypoints.h"
#include "platform/runtime/toolkit.h"
#include "platform/ui/application.h"

namespace platform {

int RuntimeExit() {
    RuntimeReleaseAppObject();
    RuntimeReleasePluginEntrypointsTable();
    CurrentToolkit().Stop();
    return 0;
}

}  // namespace platform
