#include "support/pluginentries.h"

#include "platform/runtime/externalclasses.h"
#include "platform/runtime/pluginentrypoints.h"

namespace testsupport {

void FillPluginEntrypoints() {
    platform::RuntimeInitExternalClasses();
    platform::RuntimeAllocatePluginEntrypointsTable(platform::kPluginImports.size());
    for (size_t slot = 0; slot < platform::kPluginImports.size(); ++slot) {
        // Start-up needs every entry; a test of one layer fills what the layers export.
        try {
            platform::RuntimeSetPluginEntrypoint(
                slot, platform::RuntimeLookupPluginEntrypoint(platform::kPluginImports[slot]));
        } catch (const platform::RuntimeException&) {
        }
    }
}

}  // namespace testsupport
