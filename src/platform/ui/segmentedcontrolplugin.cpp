#include "platform/ui/segmentedcontrolplugin.h"

namespace platform {

void ExportSegmentedControlPlugin() {}

}  // namespace platform
