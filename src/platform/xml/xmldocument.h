#pragma once

#include <memory>
#include <string_view>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/xml/xmlnode.h"

namespace platform {

// A parsed XML document: elements and text only. Every member raises RuntimeException when the
// plug-in entry table is not filled.
class XmlDocument : public Object {
public:
    const ClassTable& Class() const override;

    // Makes this a new, empty document.
    void Constructor();
    // Replaces the content by the parsed text; raises XmlException (with expat's message, line
    // and column) when the text does not parse, and the document then stays as it was.
    void LoadXml(std::string_view text);
    // Makes a parsed tree (never nil) the document's content.
    void LoadTree(std::shared_ptr<const XmlTree> tree);
    // The root element, or nil when the document is empty.
    XmlElement DocumentElement() const;

private:
    friend class XmlPluginFunctions;
    std::shared_ptr<const XmlTree> m_tree;  // nil while the document is empty
};

// The class table "XmlDocument", registered on first use.
const ClassTable& XmlDocumentClass();

}  // namespace platform
