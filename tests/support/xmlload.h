#pragma once

#include <memory>
#include <string_view>

#include "platform/xml/xmldocument.h"

namespace testsupport {

// A new document parsed from text; the XmlException of a text that does not parse passes on.
// The plug-in entry table must be filled first.
std::shared_ptr<platform::XmlDocument> LoadXmlDocument(std::string_view text);

}  // namespace testsupport
