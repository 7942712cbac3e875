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
    // Load depends on the entry table, so it is filled before the first parse of each test.
    void SetUp() override { testsupport::FillPluginEntrypoints(); }

    static std::shared_ptr<XmlDocument> Load(std::string_view text) {
        return testsupport::LoadXmlDocument(text);
    }
};

TEST_F(XmlInputTest, ExpandsInternalEntities) {
    // The second entity refers to the first, so expansion has to be nested; the result joins with
    // the literal "!" that follows.
    auto document = Load(
        "<!DOCTYPE r [<!ENTITY name 'Ann'><!ENTITY greeting 'Hi &name;'>]>"
        "<r><a>&greeting;!</a></r>");
    EXPECT_EQ(document->DocumentElement().FirstChild().Value(), "Hi Ann!");
}

TEST_F(XmlInputTest, EntityExpansionBombFails) {
    std::string dtd = "<!DOCTYPE r [<!ENTITY l0 'lollollollollollollollollollol'>";
    // Each level holds ten references to the one before, so &l10; stands for 10^10 copies of the
    // first entity, out of well under a kilobyte of input.
    for (int level = 1; level <= 10; ++level) {
        std::string previous = "&l" + std::to_string(level - 1) + ";";
        std::string body;
        for (int i = 0; i < 10; ++i) body += previous;
        dtd += "<!ENTITY l" + std::to_string(level) + " '" + body + "'>";
    }
    EXPECT_THROW(Load(dtd + "]><r>&l10;</r>"), XmlException);
}

// Entities that stay within expat's own expansion limit may still not build more than four
// bytes of text per byte of input plus 16 MiB, nor more nodes than one per byte plus 2^20.
TEST_F(XmlInputTest, TreeIsBoundedByItsInput) {
    struct Case {
        std::string entity;  // what each reference expands to
        int references;
        bool loads;
    };
    // Each reference takes 3 bytes. With 17000 of them the input is about 302,000 bytes, which
    // allows roughly 1.2 + 16.8 = 18.0 million bytes of text, so 17 million load; 19000 references
    // ask for 19 million and fail. For nodes, 120000 references allow about 610,000 + 1,048,576
    // and need 1.2 million, while 200000 allow about 1.9 million and need 2 million.
    const Case cases[] = {
        {std::string(1000, 'x'), 17000, true},  // 17 MB of text from about 0.3 MB
        {std::string(1000, 'x'), 19000, false},
        {"<a/><a/><a/><a/><a/><a/><a/><a/><a/><a/>", 120000, true},  // 1.2 M nodes from 0.6 MB
        {"<a/><a/><a/><a/><a/><a/><a/><a/><a/><a/>", 200000, false},
    };
    // A comment adds input bytes but neither text nor nodes. It lowers the ratio of expanded text
    // to input, for 19000 references from about 330 to 1 down to about 62 to 1, so that the limit
    // on the tree is reached and not expat's own.
    const std::string padding = "<!--" + std::string(250000, '.') + "-->";
    for (const auto& c : cases) {
        std::string xml = "<!DOCTYPE r [<!ENTITY e '" + c.entity + "'>]><r>" + padding;
        for (int i = 0; i < c.references; ++i) xml += "&e;";
        xml += "</r>";
        if (c.loads) {
            EXPECT_NO_THROW(Load(xml)) << c.references;
        } else {
            EXPECT_THROW(Load(xml), XmlException) << c.references;
        }
    }
}

TEST_F(XmlInputTest, NeverReadsExternalFiles) {
    auto folder =
        std::filesystem::temp_directory_path() /
        ("xmlinput_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    auto secret = folder / "secret.txt";
    auto dtd = folder / "secret.dtd";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before any document refers to it.
    std::ofstream(secret) << "SECRET";
    std::ofstream(dtd) << "<!ENTITY s 'SECRET'>";
    // Four routes to a file: an external entity by plain path and by file URL, an external DTD,
    // and a parameter entity that pulls in a DTD.
    const std::string documents[] = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM '" + secret.string() + "'>]><r>[&e;]</r>",
        "<!DOCTYPE r [<!ENTITY e SYSTEM 'file://" + secret.string() + "'>]><r>[&e;]</r>",
        "<!DOCTYPE r SYSTEM '" + dtd.string() + "'><r>[&s;]</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM '" + dtd.string() + "'>%p;]><r>[&s;]</r>",
    };
    for (const auto& text : documents) {
        try {
            // The brackets show that the surrounding text was read while the reference added
            // nothing; a file that was read would give "[SECRET]".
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
    // Each level takes 3 bytes for the start tag and 4 for the end tag, and the single "x" makes
    // the extra one.
    text.reserve(kDepth * 7 + 1);
    for (int i = 0; i < kDepth; ++i) text += "<a>";
    text += "x";
    for (int i = 0; i < kDepth; ++i) text += "</a>";

    auto document = Load(text);
    XmlNode root = document->DocumentElement();
    // The only text lies at the very bottom, so collecting the value has to cross all million
    // levels.
    EXPECT_EQ(root.Value(), "x");
    EXPECT_EQ(root.FirstChild().ChildCount(), 1);
    document.reset();
    // With the document gone, this handle is the tree's last owner, so the assignment frees the
    // whole chain. Freeing it by one nested call per level could exhaust the stack.
    root = XmlNode();
}

// UTF-16 code units of a text given as code points, little-endian or big-endian.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string out;
    for (char16_t c : text) {
        char high = static_cast<char>(c >> 8);
        char low = static_cast<char>(c & 0xFF);
        // The braces build a string from exactly two chars, zero bytes included. U+20AC becomes AC
        // 20 in little-endian order and 20 AC in big-endian order.
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

// The content goes in byte for byte and the declaration itself is ASCII, so callers supply bytes
// already in the named encoding.
std::string Declared(const std::string& encoding, const std::string& content) {
    return "<?xml version='1.0' encoding='" + encoding + "'?><r>" + content + "</r>";
}

TEST_F(XmlInputTest, DecodesEachEncodingExactly) {
    struct Case {
        std::string xml;
        std::string value;
    };
    // Values are compared as UTF-8 whatever the input encoding. The same byte must follow its
    // declaration: A4 is U+00A4 in ISO-8859-1 but U+20AC in ISO-8859-15. The second case has no
    // byte-order mark, so its byte order must be recognised from the content.
    const Case cases[] = {
        {"\xFF\xFE" + Utf16(u"<r>\u00E9\u20AC</r>", false), "\u00E9\u20AC"},
        {Utf16(u"<?xml version='1.0' encoding='UTF-16'?><r>\u00E9</r>", true), "\u00E9"},
        {"\xEF\xBB\xBF<r>\u00E9</r>", "\u00E9"},
        {"\xEF\xBB\xBF" + Declared("utf-8", "\u00E9"), "\u00E9"},
        {Declared("US-ASCII", "abc"), "abc"},
        {Declared("ISO-8859-1", "\xE9\xA4"), "\u00E9\u00A4"},
        {Declared("latin1", "\xE9"), "\u00E9"},
        {Declared("ISO-8859-2", "\xB1\xEA"), "\u0105\u0119"},
        {Declared("ISO-8859-5", "\xBF"), "\u041F"},
        {Declared("ISO-8859-7", "\xE1"), "\u03B1"},
        {Declared("ISO-8859-15", "\xA4\xE9"), "\u20AC\u00E9"},
        {Declared("ISO-8859-16", "\xA4"), "\u20AC"},
        {Declared("windows-1250", "\x8A\xE8"), "\u0160\u010D"},
        {Declared("windows-1251", "\xCF\xF0\xE8"), "\u041F\u0440\u0438"},
        {Declared("windows-1252", "\x80\x93\xE9"), "\u20AC\u201C\u00E9"},
        {Declared("cp1252", "\x80"), "\u20AC"},
        {Declared("windows-1253", "\xC1\xE2"), "\u0391\u03B2"},
        {Declared("windows-1254", "\xD0\xFD"), "\u011E\u0131"},
        {Declared("windows-1255", "\xF9\xEC"), "\u05E9\u05DC"},
        {Declared("windows-1256", "\xC7"), "\u0627"},
        {Declared("windows-1257", "\xC0"), "\u0104"},
        {Declared("windows-1258", "\xD0"), "\u0110"},
        {Declared("KOI8-R", "\xF0\xD2\xC9"), "\u041F\u0440\u0438"},
        {Declared("KOI8-U", "\xA4"), "\u0454"},
        {Declared("IBM866", "\x8F\xE0\xA8"), "\u041F\u0440\u0438"},
        {Declared("macintosh", "\x8E"), "\u00E9"},
    };
    for (const auto& c : cases) {
        // Catching inside the loop names the encoding that was rejected and lets the remaining
        // cases run.
        try {
            EXPECT_EQ(Load(c.xml)->DocumentElement().Value(), c.value) << c.xml;
        } catch (const XmlException& error) {
            ADD_FAILURE() << c.xml << ": " << error.what();
        }
    }
}

TEST_F(XmlInputTest, RefusesWhatCannotBeDecoded) {
    // Most of these contain only ASCII text, so it is the declared name or the contradicting mark
    // that gets them refused. Windows-1252 itself decodes in the test above; here only the byte 81
    // is at fault. Where mark and declaration disagree, neither may win: the bytes C3 A9 would be
    // one character in UTF-8 but two in ISO-8859-1.
    const std::string refused[] = {
        // Multi-byte encodings other than UTF-8 and UTF-16, and one whose bytes are not ASCII.
        Declared("Shift_JIS", "a"),
        Declared("EUC-JP", "a"),
        Declared("UTF-7", "a"),
        Declared("EBCDIC-US", "a"),
        Declared("no-such-encoding", "a"),
        // A byte that the declared encoding leaves undefined.
        Declared("windows-1252", "\x81"),
        // A byte-order mark that contradicts the declared encoding.
        "\xEF\xBB\xBF" + Declared("ISO-8859-1", "caf\xC3\xA9"),
        "\xEF\xBB\xBF" + Declared("windows-1252", "\xE2\x82\xAC"),
        "\xEF\xBB\xBF" + Declared("ISO-8859-15", "\xE2\x82\xAC"),
        "\xEF\xBB\xBF" + Declared("UTF-16", "a"),
        "\xFF\xFE" + Utf16(u"<?xml version='1.0' encoding='UTF-8'?><r>a</r>", false),
        "\xFE\xFF" + Utf16(u"<?xml version='1.0' encoding='windows-1252'?><r>a</r>", true),
    };
    for (const auto& text : refused) EXPECT_THROW(Load(text), XmlException) << text;
}

}  // namespace
