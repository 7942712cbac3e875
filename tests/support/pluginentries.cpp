#include "support/pluginentries.h"

#include "platform/framework/externalclasses.h"
#include "platform/runtime/pluginentrypoints.h"

namespace testsupport {

void FillPluginEntrypoints() {
    platform::RuntimeInitExternalClasses();
    platform::RuntimeAllocatePluginEntrypointsTable(platform::kPluginImports.size());
    for (size_t slot = 0; slot < platform::kPluginImports.size(); ++slot) {
        platform::RuntimeSetPluginEntrypoint(
            slot, platform::RuntimeLookupPluginEntrypoint(platform::kPluginImports[slot]));
    }
}

}  // namespace testsupport
