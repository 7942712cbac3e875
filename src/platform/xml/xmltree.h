#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/xml/flatarray.h"

namespace platform {

// The immutable data of one parsed document, shared by the document and every node handle.
// Nodes are numbered in document order (pre-order), so the descendants of a node are the nodes
// that follow it up to its subtree end.
struct XmlTree {
    enum class NodeType : uint8_t { Element = 1, Text = 3 };

    // The pool holds at most kMaxPoolSize bytes, so offsets and lengths fit in 31 bits.
    static constexpr uint32_t kMaxPoolSize = (uint32_t{1} << 31) - 1;

    // 12 bytes a node.
    struct Node {
        uint32_t textOffset;  // into pool: an element's name, a text node's text
        uint32_t textLength : 31;
        uint32_t isText : 1;
        // Into children. The runs lie in node order, so a node's run ends where the next
        // node's begins.
        uint32_t firstChildSlot;

        NodeType Type() const { return isText ? NodeType::Text : NodeType::Element; }
    };

    FlatArray<Node> nodes;         // node 0 is the root element
    FlatArray<uint32_t> children;  // the children of each node, one contiguous run per node
    FlatArray<char> pool;          // interned element names and the texts

    // The number of children of node.
    uint32_t ChildCount(uint32_t node) const {
        uint32_t end = node + 1 < nodes.size() ? nodes[node + 1].firstChildSlot
                                               : static_cast<uint32_t>(children.size());
        return end - nodes[node].firstChildSlot;
    }
    // The name of an element or the text of a text node, as stored.
    std::string_view Text(uint32_t node) const;
    // One past the last descendant of node.
    uint32_t SubtreeEnd(uint32_t node) const;
    // The text of a text node; for an element, all text below it in document order.
    std::string StringValue(uint32_t node) const;
};

}  // namespace platform
