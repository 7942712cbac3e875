// A document larger than one parser chunk, with more distinct element names than the name
// table starts with: every name and every text must come back as written.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/xml/xmldocument.h"
#include "support/pluginentries.h"
#include "support/xmlload.h"

using namespace platform;

namespace {

TEST(XmlLargeDocument, KeepsEveryNameAndTextAcrossChunks) {
    testsupport::FillPluginEntrypoints();
    constexpr int kChildren = 3000;
    // Texts of 997 bytes put the chunk boundaries at changing places inside names and texts.
    auto text = [](int i) { return std::string(997, static_cast<char>('a' + i % 26)); };
    std::string xml = "<root>";
    for (int i = 0; i < kChildren; ++i) {
        const std::string name = "n" + std::to_string(i);
        xml += "<" + name + ">" + text(i) + "</" + name + ">\n";
    }
    xml += "</root>";
    ASSERT_GT(xml.size(), size_t{2} << 20);

    auto document = testsupport::LoadXmlDocument(xml);
    XmlNode root = document->DocumentElement();
    ASSERT_EQ(root.ChildCount(), kChildren);
    for (int i = 0; i < kChildren; ++i) {
        XmlNode child = root.Child(i);
        ASSERT_EQ(child.Name(), "n" + std::to_string(i));
        ASSERT_EQ(child.ChildCount(), 1) << i;
        ASSERT_EQ(child.Value(), text(i)) << i;
    }
}

}  // namespace
