#pragma once

#include <memory>
#include <string_view>

#include "platform/xml/xmltree.h"

namespace platform {

// Parses the whole text (its encoding as declared or detected) into a new tree; raises
// XmlException with expat's message, line and column when the text does not parse.
std::shared_ptr<const XmlTree> ParseXmlTree(std::string_view text);

}  // namespace platform
