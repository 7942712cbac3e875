/*
 * Answers node queries from a shared tree, replaces a document's tree on load, and exports these
 * functions to the plug-in slots. A node handle is a tree pointer plus a node number, and each
 * node returned carries its own copy of the pointer, so it keeps the tree alive by itself. No
 * function here changes a tree: LoadXml swaps the document's pointer, and older handles go on
 * reading the tree they hold.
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
        const auto& node = TreeNode(self);
        if (node.childCount == 0) return {};
        // firstChildSlot is a position in children, and the entry there is the child's node
        // number. A childless node's slot is where another node's run starts or the list ends,
        // hence the test above.
        return XmlNode(self.m_tree, self.m_tree->children[node.firstChildSlot]);
    }

    static int32_t ChildCount(const XmlNode& self) {
        return static_cast<int32_t>(TreeNode(self).childCount);
    }

    static XmlNode Child(const XmlNode& self, int32_t index) {
        const auto& node = TreeNode(self);
        // A node without children rejects every index. Widening the count to 64 bits before
        // subtracting makes its message read "0 to -1" instead of "0 to 4294967295".
        if (index < 0 || static_cast<uint32_t>(index) >= node.childCount) {
            throw RuntimeException("XmlNode.Child: index " + std::to_string(index) +
                                   " is outside 0 to " +
                                   std::to_string(int64_t{node.childCount} - 1));
        }
        return XmlNode(self.m_tree, self.m_tree->children[node.firstChildSlot + index]);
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
        // Without a tree the answer is a nil element, not an exception as for the node members.
        if (!self.m_tree) return {};
        return XmlElement(XmlNode(self.m_tree, 0));
    }

private:
    // The reference points into self's tree, so it lasts only as long as something holds that
    // tree. The node number is not range-checked: a handle must carry a number from its own tree.
    static const XmlTree::Node& TreeNode(const XmlNode& self) {
        return Deref(self.m_tree).nodes[self.m_index];
    }
};

namespace {

// The slot's number picks the signature text, so PluginSlot and kPluginImports must keep the same
// order.
void Export(PluginSlot slot, PluginFunction function) {
    RuntimeExportPluginFunction(std::string(kPluginImports[static_cast<size_t>(slot)]), function);
}

}  // namespace

void ExportXmlPlugin() {
    XmlDocumentClass();
    using F = XmlPluginFunctions;
    Export(PluginSlot::XmlNode_FirstChildGet,
           AsPluginFunction<XmlNodeFirstChildFn>(&F::FirstChild));
    Export(PluginSlot::XmlNode_ChildCountGet,
           AsPluginFunction<XmlNodeChildCountFn>(&F::ChildCount));
    Export(PluginSlot::XmlNode_Child, AsPluginFunction<XmlNodeChildFn>(&F::Child));
    Export(PluginSlot::XmlNode_NameGet, AsPluginFunction<XmlNodeNameFn>(&F::Name));
    Export(PluginSlot::XmlNode_ValueGet, AsPluginFunction<XmlNodeValueFn>(&F::Value));
    Export(PluginSlot::XmlNode_TypeGet, AsPluginFunction<XmlNodeTypeFn>(&F::Type));
    Export(PluginSlot::XmlDocument_Constructor,
           AsPluginFunction<XmlDocumentConstructorFn>(&F::Constructor));
    Export(PluginSlot::XmlDocument_LoadXml, AsPluginFunction<XmlDocumentLoadXmlFn>(&F::LoadXml));
    Export(PluginSlot::XmlDocument_DocumentElementGet,
           AsPluginFunction<XmlDocumentDocumentElementFn>(&F::DocumentElement));
}

}  // namespace platform
