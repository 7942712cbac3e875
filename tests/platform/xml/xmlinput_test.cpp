// Hostile and unusual input: entities, deep nesting, encodings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/xml/xmldocument.h"
#include "support/pluginentries.h"
#include "support/xmlload.h"

using namespace platform;

namespace {

class XmlInputTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::FillPluginEntrypoints(); }

    static std::shared_ptr<XmlDocument> Load(std::string_view text) {
        return testsupport::LoadXmlDocument(text);
    }
};

TEST_F(XmlInputTest, ExpandsInternalEntities) {
    // One entity refers to another, so the expansion has to go on inside the replacement text:
    // &greeting; becomes "Hi &name;" and then "Hi Ann".
    auto document = Load(
        "<!DOCTYPE r [<!ENTITY name 'Ann'><!ENTITY greeting 'Hi &name;'>]>"
        "<r><a>&greeting;!</a></r>");
    EXPECT_EQ(document->DocumentElement().FirstChild().Value(), "Hi Ann!");
}

TEST_F(XmlInputTest, EntityExpansionBombFails) {
    std::string dtd = "<!DOCTYPE r [<!ENTITY l0 'lollollollollollollollollollol'>";
    for (int level = 1; level <= 10; ++level) {
        std::string previous = "&l" + std::to_string(level - 1) + ";";
        // Each level holds ten references to the level below, so &l10; stands for 10^10 copies of
        // l0 although the text itself stays small. The parser has to give up with an exception
        // instead of expanding it.
        std::string body;
        for (int i = 0; i < 10; ++i) body += previous;
        dtd += "<!ENTITY l" + std::to_string(level) + " '" + body + "'>";
    }
    EXPECT_THROW(Load(dtd + "]><r>&l10;</r>"), XmlException);
}

TEST_F(XmlInputTest, NeverReadsExternalFiles) {
    auto folder =
        std::filesystem::temp_directory_path() /
        ("xmlinput_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    auto secret = folder / "secret.txt";
    auto dtd = folder / "secret.dtd";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // any document is parsed.
    std::ofstream(secret) << "SECRET";
    std::ofstream(dtd) << "<!ENTITY s 'SECRET'>";
    // Four ways to name a file: an entity given by path, the same by file URL, an external DTD,
    // and a parameter entity that pulls in the DTD.
    const std::string documents[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM '" + secret.string() + "'>]><r>[&e;]</r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM 'file://" + secret.string() + "'>]><r>[&e;]</r>",
        "<!DOCTYPE r SYSTEM '" + dtd.string() + "'><r>[&s;]</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM '" + dtd.string() + "'>%p;]><r>[&s;]</r>",
    };
    for (const auto& text : documents) {
        try {
            // The brackets show that the text around the reference was read while the reference
            // itself yielded nothing.
            EXPECT_EQ(Load(text)->DocumentElement().Value(), "[]") << text;
        } catch (const XmlException&) {
            // Rejecting the document is as good as not reading the file.
        }
    }
    std::filesystem::remove_all(folder);
}

TEST_F(XmlInputTest, MillionDeepDocumentParsesAndIsFreed) {
    constexpr int kDepth = 1'000'000;
    std::string text;
    // Each level takes 7 bytes, 3 for the opening tag and 4 for the closing one, plus one for the
    // x.
    text.reserve(kDepth * 7 + 1);
    for (int i = 0; i < kDepth; ++i) text += "<a>";
    text += "x";
    for (int i = 0; i < kDepth; ++i) text += "</a>";

    auto document = Load(text);
    XmlNode root = document->DocumentElement();
    // Collecting the value walks the full depth, where one call frame per level could exhaust the
    // stack.
    EXPECT_EQ(root.Value(), "x");
    EXPECT_EQ(root.FirstChild().ChildCount(), 1);
    document.reset();
    // The handle outlives the document and still holds the tree, so it is this assignment that
    // frees the million levels.
    root = XmlNode();
}

TEST_F(XmlInputTest, DecodesSupportedEncodingsToUtf8) {
    // UTF-16LE with a byte-order mark: <r>é€</r>
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : std::u16string(u"<r>\u00E9\u20AC</r>")) {
        // Low byte first, as the mark FF FE announces: U+20AC becomes AC 20.
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    struct Case {
        std::string xml;
        std::string value;
    };
    // The same byte means different things by encoding: A4 is the currency sign in ISO-8859-1 but
    // the euro sign in ISO-8859-15, and windows-1252 has the euro at 80. The byte-order marks do
    // not appear in the value.
    const Case cases[] = {
        {utf16, "\u00E9\u20AC"},
        {"\xEF\xBB\xBF<r>\u00E9</r>", "\u00E9"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9\xA4</r>", "\u00E9\u00A4"},
        {"<?xml version='1.0' encoding='windows-1252'?><r>\x80\x93\xE9</r>", "\u20AC\u201C\u00E9"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><r>\xA4\xE9</r>", "\u20AC\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.xml)->DocumentElement().Value(), c.value) << c.xml;
    }
}

TEST_F(XmlInputTest, RejectsUnknownEncodings) {
    for (const char* name : {"KOI8-R", "EBCDIC-US", "no-such-encoding"}) {
        // The document is otherwise well formed, so the encoding's name is what makes the load
        // fail.
        std::string text = std::string("<?xml version='1.0' encoding='") + name + "'?><r/>";
        EXPECT_THROW(Load(text), XmlException) << name;
    }
}

}  // namespace
