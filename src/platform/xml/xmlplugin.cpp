#include "platform/xml/xmlplugin.h"

namespace platform {

void ExportXmlPlugin() {}

}  // namespace platform
