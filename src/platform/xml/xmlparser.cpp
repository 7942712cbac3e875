#include "platform/xml/xmlparser.h"

// The system expat is built with DTD support; this declares its entity-expansion limits.
#define XML_DTD
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/exceptions.h"
#include "platform/text/keyedhash.h"
#include "platform/text/text.h"
#include "platform/xml/xmlencodings.h"

namespace platform {

namespace {

// expat's protection against entity-expansion bombs, set explicitly so that it cannot drift:
// expansion may not exceed 100 times the input once 8 MiB have been produced.
constexpr float kMaximumAmplification = 100.0f;
constexpr unsigned long long kAmplificationThreshold = 8ull << 20;

// What one document may build, against its input's size. Without entities a node takes at
// least two bytes of input, and a text at most one and a half times its bytes once decoded to
// UTF-8 (three for two in UTF-16); entities within expat's limit may still expand each reference
// a hundredfold into nodes, so the tree is held to these multiples plus a constant that leaves
// room for the entities real files use: at 12 bytes a node and 4 a child slot, a tree of at most
// 20 bytes per input byte plus 32 MiB. Past either, the document does not load.
constexpr uint64_t kNodesPerInputByte = 1;
constexpr uint64_t kNodeAllowance = uint64_t{1} << 20;
constexpr uint64_t kTextBytesPerInputByte = 4;
constexpr uint64_t kTextAllowance = uint64_t{16} << 20;

// The element names seen so far, as spans of the pool: an open-addressing table under the keyed
// hash, so that looking up the name of each element allocates nothing. Names mostly come in the
// order they came before (one record's sections after another's), so each name remembers the
// name that followed it last time, and that one is tried first: a hit costs one comparison and
// no hash, a miss no more than comparing the name's own bytes once.
class NameTable {
public:
    struct Span {
        uint32_t offset;
        uint32_t length;
    };

    // The span in pool of name (NUL-terminated), appended to pool by `append` when it is new.
    template <class Append>
    Span Intern(const char* name, const FlatArray<char>& pool, Append append) {
        if (m_last != kNone) {
            uint32_t guess = m_names[m_last].next;
            if (guess != kNone && Same(m_names[guess].span, name, pool)) {
                m_last = guess;
                return m_names[guess].span;
            }
        }
        uint32_t id = Find(std::string_view(name), pool, append);
        if (m_last != kNone) m_names[m_last].next = id;
        m_last = id;
        return m_names[id].span;
    }

private:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    struct Name {
        Span span;
        uint32_t next = kNone;  // the name that followed this one last time
    };

    static bool Same(Span span, const char* name, const FlatArray<char>& pool) {
        // The pool holds no NUL, so the loop stops at the end of a shorter name.
        const char* stored = pool.data() + span.offset;
        for (uint32_t i = 0; i < span.length; ++i) {
            if (name[i] != stored[i]) return false;
        }
        return name[span.length] == '\0';
    }

    template <class Append>
    uint32_t Find(std::string_view name, const FlatArray<char>& pool, Append append) {
        if ((m_names.size() + 1) * 2 > m_slots.size()) Grow(pool);
        size_t mask = m_slots.size() - 1;
        for (size_t i = KeyedHash(name) & mask;; i = (i + 1) & mask) {
            uint32_t& slot = m_slots[i];
            if (slot == kNone) {
                Span span{static_cast<uint32_t>(pool.size()), static_cast<uint32_t>(name.size())};
                append(name);
                m_names.push_back({span});
                slot = static_cast<uint32_t>(m_names.size() - 1);
                return slot;
            }
            Span span = m_names[slot].span;
            if (std::string_view(pool.data() + span.offset, span.length) == name) return slot;
        }
    }

    void Grow(const FlatArray<char>& pool) {
        m_slots.assign(std::max<size_t>(64, m_slots.size() * 2), kNone);
        size_t mask = m_slots.size() - 1;
        for (uint32_t id = 0; id < m_names.size(); ++id) {
            Span span = m_names[id].span;
            size_t i = KeyedHash(std::string_view(pool.data() + span.offset, span.length)) & mask;
            while (m_slots[i] != kNone) i = (i + 1) & mask;
            m_slots[i] = id;
        }
    }

    std::vector<Name> m_names;      // in the order they were first seen
    std::vector<uint32_t> m_slots;  // indexes into m_names
    uint32_t m_last = kNone;        // the name of the last element started
};

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view start) {
    return text.size() >= start.size() &&
           SameIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// A size far past anything the tree can index, so that the multiples above cannot overflow.
uint64_t Clamped(uint64_t inputBytes) { return std::min<uint64_t>(inputBytes, uint64_t{1} << 40); }

// Builds the tree from expat's events, with an explicit stack of open elements. The handlers
// run inside expat, which is C: nothing may be thrown through it, so a failure stops the
// parser and is raised once expat has returned.
class TreeBuilder {
public:
    TreeBuilder(XML_Parser parser, uint64_t inputBytes)
        : m_parser(parser),
          m_maxNodes(std::min<uint64_t>(kNodesPerInputByte * Clamped(inputBytes) + kNodeAllowance,
                                        std::numeric_limits<uint32_t>::max() - 1)),
          m_maxPool(
              std::min<uint64_t>(kTextBytesPerInputByte * Clamped(inputBytes) + kTextAllowance,
                                 XmlTree::kMaxPoolSize)) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &TreeBuilder::OnStart, &TreeBuilder::OnEnd);
        XML_SetCharacterDataHandler(parser, &TreeBuilder::OnText);
        XML_SetXmlDeclHandler(parser, &TreeBuilder::OnDeclaration);
    }

    bool Failed() const { return m_failure || m_exception; }

    // Notes the first bytes of the input, where a byte-order mark stands.
    void See(const char* bytes, size_t length) {
        if (length == 0) return;
        size_t take = std::min(length, sizeof m_start - m_startLength);
        std::memcpy(m_start + m_startLength, bytes, take);
        m_startLength += take;
    }

    // Raises the failure that stopped the parser, if one did; else expat's own error.
    [[noreturn]] void Fail() const {
        if (m_exception) std::rethrow_exception(m_exception);
        const char* message = m_failure ? m_failure : XML_ErrorString(XML_GetErrorCode(m_parser));
        throw XmlException(message, static_cast<long>(XML_GetCurrentLineNumber(m_parser)),
                           static_cast<long>(XML_GetCurrentColumnNumber(m_parser)));
    }

    // Lays out the children of every node and hands over the finished tree.
    std::shared_ptr<const XmlTree> Finish() {
        m_tree.pool.ShrinkToFit();
        m_tree.nodes.ShrinkToFit();
        auto& nodes = m_tree.nodes;
        auto& children = m_tree.children;
        children.ResizeZeroed(m_childSlots);
        // The counts become runs, one after another in node order. In document order each node
        // is the next child of the nearest node before it whose run is not yet full: that
        // node's run is the top of this stack.
        struct Run {
            uint32_t next;
            uint32_t end;
        };
        std::vector<Run> open;
        uint32_t slot = 0;
        for (uint32_t i = 0; i < nodes.size(); ++i) {
            uint32_t count = nodes[i].firstChildSlot;  // as AppendNode left it
            nodes[i].firstChildSlot = slot;
            if (!open.empty()) {
                Run& run = open.back();
                children[run.next++] = i;
                if (run.next == run.end) open.pop_back();
            }
            if (count > 0) open.push_back({slot, slot + count});
            slot += count;
        }
        return std::make_shared<const XmlTree>(std::move(m_tree));
    }

private:
    // Runs one handler's work; a failure stops the parser and is kept for Fail.
    template <class Work>
    static void Guarded(void* data, Work work) {
        auto& self = *static_cast<TreeBuilder*>(data);
        if (self.m_failure || self.m_exception) return;
        try {
            work(self);
        } catch (const Bound&) {
            self.Stop("the document is too large for its file");
        } catch (const std::bad_alloc&) {
            self.Stop(std::current_exception());
        } catch (const std::length_error&) {
            self.Stop(std::current_exception());
        }
    }

    static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char**) {
        Guarded(data, [name](TreeBuilder& self) {
            self.FlushText(true);
            auto [offset, length] = self.Intern(name);
            uint32_t index = self.AppendNode(XmlTree::NodeType::Element, offset, length);
            self.m_open.push_back(index);
        });
    }

    static void XMLCALL OnEnd(void* data, const XML_Char*) {
        Guarded(data, [](TreeBuilder& self) {
            self.FlushText(false);
            self.m_open.pop_back();
        });
    }

    // Adjacent pieces of text (CDATA and text beside comments included) join into one node.
    static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
        Guarded(data, [text, length](TreeBuilder& self) {
            if (!self.m_inText) {
                self.m_inText = true;
                self.m_textStart = self.m_tree.pool.size();
            }
            self.AppendToPool(std::string_view(text, static_cast<size_t>(length)));
        });
    }

    // A byte-order mark names the encoding; a declaration that names another is a fatal error.
    static void XMLCALL OnDeclaration(void* data, const XML_Char*, const XML_Char* encoding, int) {
        auto& self = *static_cast<TreeBuilder*>(data);
        if (!encoding) return;
        std::string_view start(self.m_start, self.m_startLength);
        std::string_view declared(encoding);
        bool utf8 = start.starts_with("\xEF\xBB\xBF");
        bool utf16 = start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF");
        if ((utf8 && !SameIgnoringAsciiCase(declared, "UTF-8")) ||
            (utf16 && !StartsWithIgnoringAsciiCase(declared, "UTF-16"))) {
            self.Stop("the byte-order mark contradicts the declared encoding");
        }
    }

    // Ends the pending text run, which is the tail of the pool. White space beside an element
    // is layout and is dropped; white space that is an element's only content is kept.
    void FlushText(bool elementFollows) {
        if (!m_inText) return;
        m_inText = false;
        auto& pool = m_tree.pool;
        std::string_view text(pool.data() + m_textStart, pool.size() - m_textStart);
        bool besideElement = elementFollows || m_tree.nodes[m_open.back()].firstChildSlot > 0;
        if (besideElement && IsBlank(text)) {
            pool.Truncate(m_textStart);
            return;
        }
        AppendNode(XmlTree::NodeType::Text, static_cast<uint32_t>(m_textStart),
                   static_cast<uint32_t>(text.size()));
    }

    NameTable::Span Intern(const char* name) {
        return m_names.Intern(name, m_tree.pool,
                              [this](std::string_view text) { AppendToPool(text); });
    }

    uint32_t AppendNode(XmlTree::NodeType type, uint32_t offset, uint32_t length) {
        if (m_tree.nodes.size() >= m_maxNodes) TooLarge();
        uint32_t index = static_cast<uint32_t>(m_tree.nodes.size());
        // Until Finish lays out the children, firstChildSlot counts them.
        m_tree.nodes.push_back({offset, length, type == XmlTree::NodeType::Text, 0});
        if (!m_open.empty()) {
            ++m_tree.nodes[m_open.back()].firstChildSlot;
            ++m_childSlots;
        }
        return index;
    }

    void AppendToPool(std::string_view text) {
        if (m_tree.pool.size() + text.size() > m_maxPool) TooLarge();
        m_tree.pool.Append(text.data(), text.size());
    }

    // Past a bound: thrown to Guarded, which stops the parser.
    [[noreturn]] static void TooLarge() { throw Bound(); }
    struct Bound {};

    void Stop(const char* failure) {
        m_failure = failure;
        XML_StopParser(m_parser, XML_FALSE);
    }
    void Stop(std::exception_ptr exception) {
        m_exception = exception;
        XML_StopParser(m_parser, XML_FALSE);
    }

    XML_Parser m_parser;
    const uint64_t m_maxNodes;
    const uint64_t m_maxPool;
    XmlTree m_tree;
    std::vector<uint32_t> m_open;  // open elements, innermost last
    uint32_t m_childSlots = 0;     // the nodes that have a parent
    NameTable m_names;
    size_t m_textStart = 0;
    bool m_inText = false;
    char m_start[3] = {};
    size_t m_startLength = 0;
    const char* m_failure = nullptr;  // a bound passed or an encoding conflict
    std::exception_ptr m_exception;   // out of memory in a handler
};

struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

struct XmlTreeParser::State {
    std::unique_ptr<XML_ParserStruct, ParserFree> parser;
    std::unique_ptr<TreeBuilder> builder;
    char* buffer = nullptr;
};

XmlTreeParser::XmlTreeParser(uint64_t inputBytes) : m_state(std::make_unique<State>()) {
    m_state->parser.reset(XML_ParserCreate(nullptr));
    if (!m_state->parser) throw std::bad_alloc();
    XML_Parser p = m_state->parser.get();
    // No external entity or DTD is ever read: no external-entity handler is set, and
    // parameter entities are never parsed.
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(p, kMaximumAmplification);
    XML_SetBillionLaughsAttackProtectionActivationThreshold(p, kAmplificationThreshold);
    // A long token (comment, attribute value) is scanned again only once its buffer has
    // doubled, so parsing stays linear in the input.
    XML_SetReparseDeferralEnabled(p, XML_TRUE);
    XML_SetUnknownEncodingHandler(p, &SingleByteEncodingHandler, nullptr);
    m_state->builder = std::make_unique<TreeBuilder>(p, inputBytes);
}

XmlTreeParser::~XmlTreeParser() = default;

char* XmlTreeParser::Buffer(size_t length) {
    if (length > kPieceSize) throw std::length_error("XmlTreeParser: piece too long");
    void* buffer = XML_GetBuffer(m_state->parser.get(), static_cast<int>(length));
    if (!buffer) m_state->builder->Fail();
    m_state->buffer = static_cast<char*>(buffer);
    return m_state->buffer;
}

void XmlTreeParser::Parse(size_t length, bool last) {
    XML_Parser p = m_state->parser.get();
    TreeBuilder& builder = *m_state->builder;
    builder.See(m_state->buffer, length);
    // An empty last piece ends the input; expat may have no buffer yet to take it.
    XML_Status status = length == 0 ? XML_Parse(p, nullptr, 0, last)
                                    : XML_ParseBuffer(p, static_cast<int>(length), last);
    if (status != XML_STATUS_OK || builder.Failed()) builder.Fail();
}

std::shared_ptr<const XmlTree> XmlTreeParser::Finish() { return m_state->builder->Finish(); }

std::shared_ptr<const XmlTree> ParseXmlTree(std::string_view text) {
    XmlTreeParser parser(text.size());
    size_t offset = 0;
    do {
        size_t length = std::min(text.size() - offset, XmlTreeParser::kPieceSize);
        if (length > 0) std::memcpy(parser.Buffer(length), text.data() + offset, length);
        offset += length;
        parser.Parse(length, offset == text.size());
    } while (offset < text.size());
    return parser.Finish();
}

}  // namespace platform
