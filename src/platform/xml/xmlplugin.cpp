/*
 * Answers XML queries by index arithmetic over one shared, immutable tree: a node handle is a tree
 * pointer plus a node index, so moving to a child makes a new handle and copies no node. LoadXml
 * gives a document its tree, DocumentElement hands out the first handle, and the node functions go
 * on from there. ExportXmlPlugin binds each function to its plug-in slot.
 */
#include "platform/xml/xmlplugin.h"

#include <string>

#include "platform/runtime/nil.h"
#include "platform/runtime/pluginentrypoints.h"
#include "platform/xml/xmldocument.h"
#include "platform/xml/xmlparser.h"
#include "platform/xml/xmlpluginfunctions.h"
#include "platform/xml/xmltree.h"

namespace platform {

// The plug-in's implementations of the XML members; the only code that sees inside a handle.
class XmlPluginFunctions {
public:
    static XmlNode FirstChild(const XmlNode& self) {
        // The test must come first: a childless node's firstChildSlot is where the next node's run
        // begins, so reading it would return another node's child or run past the array.
        if (TreeChildCount(self) == 0) return {};
        return XmlNode(self.m_tree, self.m_tree->children[TreeNode(self).firstChildSlot]);
    }

    static int32_t ChildCount(const XmlNode& self) {
        return static_cast<int32_t>(TreeChildCount(self));
    }

    static XmlNode Child(const XmlNode& self, int32_t index) {
        uint32_t count = TreeChildCount(self);
        // The sign is tested before the cast, which would turn -1 into 4294967295. The bound in
        // the message is widened to 64 bits before the subtraction, so a childless node reports 0
        // to -1 instead of wrapping.
        if (index < 0 || static_cast<uint32_t>(index) >= count) {
            throw RuntimeException("XmlNode.Child: index " + std::to_string(index) +
                                   " is outside 0 to " + std::to_string(int64_t{count} - 1));
        }
        return XmlNode(self.m_tree, self.m_tree->children[TreeNode(self).firstChildSlot + index]);
    }

    static std::string Name(const XmlNode& self) {
        if (TreeNode(self).isText) return "#text";
        return std::string(self.m_tree->Text(self.m_index));
    }

    static std::string Value(const XmlNode& self) {
        return Deref(self.m_tree).StringValue(self.m_index);
    }

    static int32_t Type(const XmlNode& self) { return static_cast<int32_t>(TreeNode(self).Type()); }

    static void Constructor(XmlDocument& self) { self.m_tree.reset(); }

    static void LoadXml(XmlDocument& self, std::string_view text) {
        // Parsed aside first, so a failure leaves the document as it was.
        self.m_tree = ParseXmlTree(text);
    }

    static XmlElement DocumentElement(const XmlDocument& self) {
        if (!self.m_tree) return {};
        // Node 0 is the root because nodes are numbered in pre-order. The handle shares the tree,
        // so it stays usable after another LoadXml.
        return XmlElement(XmlNode(self.m_tree, 0));
    }

private:
    static const XmlTree::Node& TreeNode(const XmlNode& self) {
        return Deref(self.m_tree).nodes[self.m_index];
    }

    static uint32_t TreeChildCount(const XmlNode& self) {
        return Deref(self.m_tree).ChildCount(self.m_index);
    }
};

void ExportXmlPlugin() {
    XmlDocumentClass();
    using F = XmlPluginFunctions;
    ExportPluginFunction<XmlNodeFirstChildFn>(PluginSlot::XmlNode_FirstChildGet, &F::FirstChild);
    ExportPluginFunction<XmlNodeChildCountFn>(PluginSlot::XmlNode_ChildCountGet, &F::ChildCount);
    ExportPluginFunction<XmlNodeChildFn>(PluginSlot::XmlNode_Child, &F::Child);
    ExportPluginFunction<XmlNodeNameFn>(PluginSlot::XmlNode_NameGet, &F::Name);
    ExportPluginFunction<XmlNodeValueFn>(PluginSlot::XmlNode_ValueGet, &F::Value);
    ExportPluginFunction<XmlNodeTypeFn>(PluginSlot::XmlNode_TypeGet, &F::Type);
    ExportPluginFunction<XmlDocumentConstructorFn>(PluginSlot::XmlDocument_Constructor,
                                                   &F::Constructor);
    ExportPluginFunction<XmlDocumentLoadXmlFn>(PluginSlot::XmlDocument_LoadXml, &F::LoadXml);
    ExportPluginFunction<XmlDocumentDocumentElementFn>(PluginSlot::XmlDocument_DocumentElementGet,
                                                       &F::DocumentElement);
}

}  // namespace platform
