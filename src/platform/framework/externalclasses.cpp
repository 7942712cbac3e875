/*
 * Has the segmented control plug-in, then the XML plug-in, export its functions.
 */
#include "platform/framework/externalclasses.h"

#include "platform/ui/segmentedcontrolplugin.h"
#include "platform/xml/xmlplugin.h"

namespace platform {

void RuntimeInitExternalClasses() {
    ExportSegmentedControlPlugin();
    ExportXmlPlugin();
}

}  // namespace platform
