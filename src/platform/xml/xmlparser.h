#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/xml/xmltree.h"

namespace platform {

// Parses one document fed in pieces, as it is read, into a new tree. The tree may hold at most
// a fixed multiple of the input's size (see xmlparser.cpp); a document past that does not parse.
// Every failure to parse raises XmlException with expat's message, line and column; running
// out of memory raises std::bad_alloc. One parser serves one document on one thread.
class XmlTreeParser {
public:
    // A parser for an input of inputBytes bytes in all, from which the bound on the tree is set.
    explicit XmlTreeParser(uint64_t inputBytes);
    ~XmlTreeParser();
    XmlTreeParser(const XmlTreeParser&) = delete;
    XmlTreeParser& operator=(const XmlTreeParser&) = delete;

    // The longest piece that Buffer gives room for.
    static constexpr size_t kPieceSize = size_t{1} << 20;

    // Room for the next piece of length bytes (at most kPieceSize), owned by the parser and
    // valid until the next Parse.
    char* Buffer(size_t length);
    // Parses the length bytes just written into Buffer; last marks the end of the input.
    void Parse(size_t length, bool last);
    // The tree, once the last piece has parsed.
    std::shared_ptr<const XmlTree> Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Parses the whole text (its encoding as declared or detected) into a new tree, as above.
std::shared_ptr<const XmlTree> ParseXmlTree(std::string_view text);

}  // namespace platform
