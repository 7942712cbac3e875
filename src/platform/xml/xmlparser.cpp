#include "platform/xml/xmlparser.h"

// The system expat is built with DTD support; this declares its entity-expansion limits.
#define XML_DTD
#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/exceptions.h"
#include "platform/xml/xmlencodings.h"

namespace platform {

namespace {

constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

// expat's protection against entity-expansion bombs, set explicitly so that it cannot drift:
// expansion may not exceed 100 times the input once 8 MiB have been produced.
constexpr float kMaximumAmplification = 100.0f;
constexpr unsigned long long kAmplificationThreshold = 8ull << 20;

// expat copies each buffer it is given into its own, so a large text goes in chunks of this
// size (which also keeps each length within expat's int).
constexpr size_t kChunkSize = size_t{1} << 20;

// The element names seen so far, as spans of the pool: an open-addressing table, so that
// looking up the name of each element allocates nothing.
class NameTable {
public:
    // The span of name in pool, appended to it by `append` when the name is new.
    template <class Append>
    std::pair<uint32_t, uint32_t> Intern(std::string_view name, const std::string& pool,
                                         Append append) {
        if ((m_used + 1) * 2 > m_slots.size()) Grow(pool);
        size_t mask = m_slots.size() - 1;
        for (size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
            Span& slot = m_slots[i];
            if (slot.length == 0) {
                slot = {static_cast<uint32_t>(pool.size()), static_cast<uint32_t>(name.size())};
                append(name);
                ++m_used;
                return {slot.offset, slot.length};
            }
            if (std::string_view(pool).substr(slot.offset, slot.length) == name) {
                return {slot.offset, slot.length};
            }
        }
    }

private:
    struct Span {
        uint32_t offset = 0;
        uint32_t length = 0;  // 0 marks a free slot: element names are never empty
    };

    // FNV-1a: names are short, so a simple byte hash is the fastest.
    static size_t Hash(std::string_view name) {
        size_t hash = 14695981039346656037ull;
        for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
        return hash;
    }

    void Grow(const std::string& pool) {
        std::vector<Span> old = std::move(m_slots);
        m_slots.assign(std::max<size_t>(64, old.size() * 2), Span{});
        size_t mask = m_slots.size() - 1;
        for (const Span& span : old) {
            if (span.length == 0) continue;
            size_t i = Hash(std::string_view(pool).substr(span.offset, span.length)) & mask;
            while (m_slots[i].length != 0) i = (i + 1) & mask;
            m_slots[i] = span;
        }
    }

    std::vector<Span> m_slots;
    size_t m_used = 0;
};

// The number of bytes c in text. The fixed-size inner loop lets the compiler compare a block
// at a time; std::count goes byte by byte.
size_t CountByte(std::string_view text, char c) {
    size_t count = 0;
    size_t i = 0;
    for (; i + 64 <= text.size(); i += 64) {
        unsigned block = 0;
        for (size_t j = 0; j < 64; ++j) block += text[i + j] == c;
        count += block;
    }
    for (; i < text.size(); ++i) count += text[i] == c;
    return count;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Builds the tree from expat's events, with an explicit stack of open elements.
class TreeBuilder {
public:
    explicit TreeBuilder(XML_Parser parser) : m_parser(parser) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
    }

    bool TooLarge() const { return m_tooLarge; }

    // Makes room up front for about this many nodes and text bytes, so that a large document
    // is not copied again and again while it grows. Room that is never written costs address
    // space only: its pages are never made resident.
    void Reserve(size_t nodes, size_t textBytes) {
        m_tree.nodes.reserve(nodes);
        m_tree.pool.reserve(textBytes);
    }

    // Lays out the children of every node and hands over the finished tree.
    std::shared_ptr<const XmlTree> Finish() {
        // The pool first: its copy then does not coincide with the new child list.
        m_tree.pool.shrink_to_fit();
        auto& nodes = m_tree.nodes;
        m_tree.children.resize(m_childSlots);
        uint32_t slot = 0;
        // A parent comes before its children, so its run is laid out before they are placed.
        for (uint32_t i = 0; i < nodes.size(); ++i) {
            auto& node = nodes[i];
            uint32_t parent = node.firstChildSlot;  // as AppendNode left it
            node.firstChildSlot = slot;
            slot += node.childCount;
            node.childCount = 0;  // counts again as the children are placed
            if (parent == kNoParent) continue;
            auto& run = nodes[parent];
            m_tree.children[run.firstChildSlot + run.childCount++] = i;
        }
        // The reserve was an estimate; a copy is worth it only when much of it went unused.
        if (nodes.capacity() - nodes.size() > nodes.size() / 8) nodes.shrink_to_fit();
        return std::make_shared<const XmlTree>(std::move(m_tree));
    }

private:
    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**) {
        auto& self = *static_cast<TreeBuilder*>(data);
        self.FlushText(true);
        auto [offset, length] = self.Intern(name);
        uint32_t index = self.AppendNode(XmlTree::NodeType::Element, offset, length);
        self.m_open.push_back(index);
    }

    static void XMLCALL OnEnd(void* data, const XML_Char*) {
        auto& self = *static_cast<TreeBuilder*>(data);
        self.FlushText(false);
        self.m_open.pop_back();
    }

    // Adjacent pieces of text (CDATA and text beside comments included) join into one node.
    static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
        auto& self = *static_cast<TreeBuilder*>(data);
        if (!self.m_inText) {
            self.m_inText = true;
            self.m_textStart = self.m_tree.pool.size();
        }
        self.AppendToPool(std::string_view(text, static_cast<size_t>(length)));
    }

    // Ends the pending text run, which is the tail of the pool. White space beside an element
    // is layout and is dropped; white space that is an element's only content is kept.
    void FlushText(bool elementFollows) {
        if (!m_inText) return;
        m_inText = false;
        auto& pool = m_tree.pool;
        std::string_view text = std::string_view(pool).substr(m_textStart);
        bool besideElement = elementFollows || m_tree.nodes[m_open.back()].childCount > 0;
        if (besideElement && IsBlank(text)) {
            pool.resize(m_textStart);
            return;
        }
        AppendNode(XmlTree::NodeType::Text, static_cast<uint32_t>(m_textStart),
                   static_cast<uint32_t>(text.size()));
    }

    std::pair<uint32_t, uint32_t> Intern(std::string_view name) {
        return m_names.Intern(name, m_tree.pool,
                              [this](std::string_view text) { AppendToPool(text); });
    }

    uint32_t AppendNode(XmlTree::NodeType type, uint32_t offset, uint32_t length) {
        uint32_t index = static_cast<uint32_t>(m_tree.nodes.size());
        uint32_t parent = m_open.empty() ? kNoParent : m_open.back();
        if (parent != kNoParent) {
            ++m_tree.nodes[parent].childCount;
            ++m_childSlots;
        }
        // Until Finish lays out the children, firstChildSlot holds the node's parent.
        m_tree.nodes.push_back({offset, length, type == XmlTree::NodeType::Text, parent, 0});
        return index;
    }

    // Offsets into the pool are 31-bit; a document beyond that stops the parse.
    void AppendToPool(std::string_view text) {
        if (m_tree.pool.size() + text.size() > XmlTree::kMaxPoolSize) Abort();
        if (m_tooLarge) return;
        m_tree.pool += text;
    }

    void Abort() {
        if (!m_tooLarge) XML_StopParser(m_parser, XML_FALSE);
        m_tooLarge = true;
    }

    XML_Parser m_parser;
    XmlTree m_tree;
    std::vector<uint32_t> m_open;  // open elements, innermost last
    size_t m_childSlots = 0;       // the nodes that have a parent
    NameTable m_names;
    size_t m_textStart = 0;
    bool m_inText = false;
    bool m_tooLarge = false;
};

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::shared_ptr<const XmlTree> ParseXmlTree(std::string_view text) {
    std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser) throw RuntimeException("out of memory creating the XML parser");
    XML_Parser p = parser.get();
    // No external entity or DTD is ever read: no external-entity handler is set, and
    // parameter entities are never parsed.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, kMaximumAmplification);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, kAmplificationThreshold);
    XML_SetUnknownEncodingHandler(p, &SingleByteEncodingHandler, nullptr);
    TreeBuilder builder(p);
    // Every element starts at a '<' and every text node ends at one, so in a usual document
    // the count of '<' is close to the number of nodes; names and texts take no more bytes than
    // the text unless entities expand or the encoding changes.
    builder.Reserve(CountByte(text, '<') + 1, text.size());

    size_t offset = 0;
    do {
        size_t length = std::min(text.size() - offset, kChunkSize);
        bool last = offset + length == text.size();
        if (XML_Parse(p, text.data() + offset, static_cast<int>(length), last) != XML_STATUS_OK) {
            std::string message =
                builder.TooLarge() ? "document too large" : XML_ErrorString(XML_GetErrorCode(p));
            throw XmlException(message, static_cast<long>(XML_GetCurrentLineNumber(p)),
                               static_cast<long>(XML_GetCurrentColumnNumber(p)));
        }
        offset += length;
    } while (offset < text.size());
    return builder.Finish();
}

}  // namespace platform
