/*
 * Builds a document with Constructor first, then LoadXml; a parse exception leaves no document
 * behind.
 */
#include "support/xmlload.h"

namespace testsupport {

std::shared_ptr<platform::XmlDocument> LoadXmlDocument(std::string_view text) {
    auto document = std::make_shared<platform::XmlDocument>();
    document->Constructor();
    document->LoadXml(text);
    return document;
}

}  // namespace testsupport
