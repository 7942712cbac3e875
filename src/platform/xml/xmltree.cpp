/*
 * Reads text and subtree bounds straight from the flat node arrays, relying on pre-order numbering
 * to treat a node's descendants as one index range.
 */
#include "platform/xml/xmltree.h"

namespace platform {

std::string_view XmlTree::Text(uint32_t node) const {
    const Node& n = nodes[node];
    return std::string_view(pool.data() + n.textOffset, n.textLength);
}

// With nodes 1 and 3 under root 0 and node 2 under 1, the walk from 0 goes to 3 and returns 4.
uint32_t XmlTree::SubtreeEnd(uint32_t node) const {
    // The last descendant is reached through last children; a loop, since depth is unbounded.
    while (uint32_t count = ChildCount(node))
        node = children[nodes[node].firstChildSlot + count - 1];
    return node + 1;
}

std::string XmlTree::StringValue(uint32_t node) const {
    if (nodes[node].isText) return std::string(Text(node));
    uint32_t end = SubtreeEnd(node);
    size_t length = 0;
    for (uint32_t i = node + 1; i < end; ++i) {
        if (nodes[i].isText) length += nodes[i].textLength;
    }
    std::string value;
    value.reserve(length);
    for (uint32_t i = node + 1; i < end; ++i) {
        if (nodes[i].isText) value += Text(i);
    }
    return value;
}

}  // namespace platform
