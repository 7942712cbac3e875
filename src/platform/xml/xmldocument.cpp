/*
 * Construction, text loading and root lookup each fetch a function from their plug-in slot and
 * pass it this document, while LoadTree sets the tree directly.
 */
#include "platform/xml/xmldocument.h"

#include "platform/runtime/pluginentrypoints.h"
#include "platform/xml/xmlpluginfunctions.h"

namespace platform {

const ClassTable& XmlDocumentClass() {
    // The static's initializer runs once, even when threads race here, so the class is not
    // registered twice.
    static const ClassTable& table = RuntimeNewClass({
        .name = "XmlDocument",
        .base = &ObjectClass(),
        .factory = [] { return std::make_shared<XmlDocument>(); },
    });
    return table;
}

const ClassTable& XmlDocument::Class() const { return XmlDocumentClass(); }

void XmlDocument::Constructor() {
    PluginEntry<XmlDocumentConstructorFn>(PluginSlot::XmlDocument_Constructor)(*this);
}

void XmlDocument::LoadXml(std::string_view text) {
    PluginEntry<XmlDocumentLoadXmlFn>(PluginSlot::XmlDocument_LoadXml)(*this, text);
}

// Swaps only this document's share; nodes handed out earlier keep the old tree alive.
void XmlDocument::LoadTree(std::shared_ptr<const XmlTree> tree) { m_tree = std::move(tree); }

XmlElement XmlDocument::DocumentElement() const {
    return PluginEntry<XmlDocumentDocumentElementFn>(PluginSlot::XmlDocument_DocumentElementGet)(
        *this);
}

}  // namespace platform
