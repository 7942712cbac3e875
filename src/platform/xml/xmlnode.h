#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct XmlTree;

// A node of a parsed document: a cheap handle that shares the document's immutable data, so it
// stays valid after the document is reloaded or released. A default-constructed handle is nil;
// every member below except IsNil raises NilObjectException on nil, and RuntimeException when
// the plug-in entry table is not filled.
class XmlNode {
public:
    XmlNode() = default;

    // True for the nil handle.
    bool IsNil() const { return !m_tree; }
    explicit operator bool() const { return !IsNil(); }

    // The first child node of any kind, or nil when the node has no children.
    XmlNode FirstChild() const;
    // The number of child nodes of all kinds.
    int32_t ChildCount() const;
    // The child at index; raises RuntimeException when index is outside 0 to ChildCount - 1.
    XmlNode Child(int32_t index) const;
    // An element's tag name as written, prefixes included; "#text" for a text node.
    std::string Name() const;
    // A text node's text; an element's string value, all the text below it in document order.
    std::string Value() const;
    // 1 for an element, 3 for a text node.
    int32_t Type() const;

private:
    friend class XmlPluginFunctions;
    XmlNode(std::shared_ptr<const XmlTree> tree, uint32_t index)
        : m_tree(std::move(tree)), m_index(index) {}

    std::shared_ptr<const XmlTree> m_tree;
    uint32_t m_index = 0;
};

// A node that is an element.
class XmlElement : public XmlNode {
public:
    XmlElement() = default;

private:
    friend class XmlPluginFunctions;
    explicit XmlElement(XmlNode node) : XmlNode(std::move(node)) {}
};

}  // namespace platform
