#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class XmlNode;
class XmlElement;
class XmlDocument;

// The types of the XML plug-in's exported functions; `self` is the object a member runs on.
using XmlNodeFirstChildFn = XmlNode (*)(const XmlNode& self);
using XmlNodeChildCountFn = int32_t (*)(const XmlNode& self);
using XmlNodeChildFn = XmlNode (*)(const XmlNode& self, int32_t index);
using XmlNodeNameFn = std::string (*)(const XmlNode& self);
using XmlNodeValueFn = std::string (*)(const XmlNode& self);
using XmlNodeTypeFn = int32_t (*)(const XmlNode& self);
using XmlDocumentConstructorFn = void (*)(XmlDocument& self);
using XmlDocumentLoadXmlFn = void (*)(XmlDocument& self, std::string_view text);
using XmlDocumentDocumentElementFn = XmlElement (*)(const XmlDocument& self);

}  // namespace platform
