#include "platform/xml/xmlparser.h"

// The system expat is built with DTD support; this declares its entity-expansion limits.
#define XML_DTD
#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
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

// expat takes the length of a buffer as an int; larger texts go in chunks of this size.
constexpr size_t kChunkSize = size_t{1} << 30;

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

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

    // Lays out the children of every node and hands over the finished tree.
    std::shared_ptr<const XmlTree> Finish() {
        auto& nodes = m_tree.nodes;
        uint32_t slot = 0;
        for (auto& node : nodes) {
            node.firstChildSlot = slot;
            slot += node.childCount;
            node.childCount = 0;
        }
        m_tree.children.resize(slot);
        for (uint32_t i = 0; i < nodes.size(); ++i) {
            if (m_parents[i] == kNoParent) continue;
            auto& parent = nodes[m_parents[i]];
            m_tree.children[parent.firstChildSlot + parent.childCount++] = i;
        }
        nodes.shrink_to_fit();
        m_tree.pool.shrink_to_fit();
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
        auto it = m_names.find(name);
        if (it != m_names.end()) return {it->second, static_cast<uint32_t>(name.size())};
        uint32_t offset = static_cast<uint32_t>(m_tree.pool.size());
        AppendToPool(name);
        m_names.emplace(std::string(name), offset);
        return {offset, static_cast<uint32_t>(name.size())};
    }

    uint32_t AppendNode(XmlTree::NodeType type, uint32_t offset, uint32_t length) {
        uint32_t index = static_cast<uint32_t>(m_tree.nodes.size());
        uint32_t parent = m_open.empty() ? kNoParent : m_open.back();
        if (parent != kNoParent) ++m_tree.nodes[parent].childCount;
        m_parents.push_back(parent);
        m_tree.nodes.push_back({offset, length, type == XmlTree::NodeType::Text, 0, 0});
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
    std::vector<uint32_t> m_parents;  // the parent of each node, until the children are laid out
    std::vector<uint32_t> m_open;     // open elements, innermost last
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> m_names;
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
