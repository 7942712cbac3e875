// Parses arbitrary bytes as a document and walks every node that the program can reach.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzzcheck.h"
#include "platform/runtime/exceptions.h"
#include "platform/xml/xmldocument.h"
#include "support/pluginentries.h"

using fuzzcheck::Check;
using namespace platform;

namespace {

// Visits the tree below root without recursion, so a deep document cannot exhaust the stack.
void Walk(const XmlNode& root) {
    std::vector<XmlNode> pending{root};
    while (!pending.empty()) {
        XmlNode node = pending.back();
        pending.pop_back();
        const int32_t type = node.Type();
        Check(type == 1 || type == 3);
        (void)node.Name();
        (void)node.Value();
        const int32_t count = node.ChildCount();
        Check(count >= 0 && (type == 1 || count == 0));
        Check(node.FirstChild().IsNil() == (count == 0));
        for (int32_t i = 0; i < count; ++i) pending.push_back(node.Child(i));
        try {
            (void)node.Child(count);
            std::abort();  // one past the last child must raise
        } catch (const RuntimeException&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    testsupport::FillPluginEntrypoints();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XmlDocument document;
    document.Constructor();
    try {
        document.LoadXml(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const XmlException&) {
        Check(document.DocumentElement().IsNil());  // a failed parse keeps the empty document
        return 0;
    }
    const XmlElement root = document.DocumentElement();
    Check(!root.IsNil());
    Walk(root);
    return 0;
}
