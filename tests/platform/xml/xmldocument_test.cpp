/*
 * Checks the tree that an XML document builds: its shape, names, white space, joined text, error
 * positions and the lifetime of its nodes. Most tests load a text and turn the tree back into a
 * compact string, so that a whole structure is compared at once. Loading and reading both go
 * through a table of entry points that must be filled first. One test releases that table on
 * purpose and fills it again before it ends.
 */
#include "platform/xml/xmldocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/pluginentrypoints.h"
#include "support/pluginentries.h"
#include "support/xmlload.h"

using namespace platform;

namespace {

class XmlDocumentTest : public ::testing::Test {
protected:
    // Filled before every test, because a test may have released the table.
    void SetUp() override { testsupport::FillPluginEntrypoints(); }

    static std::shared_ptr<XmlDocument> Load(std::string_view text) {
        return testsupport::LoadXmlDocument(text);
    }

    // The tree as text: an element as name(children), a text node as its quoted text.
    static std::string Dump(const XmlNode& node) {
        if (node.Type() == 3) return "\"" + node.Value() + "\"";
        std::string out = node.Name() + "(";
        // Recurses once per level, so it suits only shallow trees.
        for (int32_t i = 0; i < node.ChildCount(); ++i) {
            out += (i ? " " : "") + Dump(node.Child(i));
        }
        return out + ")";
    }

    static std::string DumpText(std::string_view text) {
        return Dump(Load(text)->DocumentElement());
    }
};

TEST_F(XmlDocumentTest, ReadsTheShapeOfADocument) {
    auto document = Load(
        "<root><rec><a>Alpha</a><g><x>3</x><y>4</y></g><p:n xmlns:p='urn:p' k='v'>t</p:n>"
        "<e/></rec></root>");
    XmlElement root = document->DocumentElement();
    // The prefix stays part of the name "p:n", and neither its attribute nor its namespace
    // declaration shows up as a child.
    EXPECT_EQ(Dump(root), "root(rec(a(\"Alpha\") g(x(\"3\") y(\"4\")) p:n(\"t\") e()))");

    XmlNode rec = root.FirstChild();
    EXPECT_EQ(rec.Name(), "rec");
    EXPECT_EQ(rec.Type(), 1);
    EXPECT_EQ(rec.ChildCount(), 4);
    // An element's value is all the text below it joined in document order: "3" from x and "4"
    // from y give "34".
    EXPECT_EQ(rec.Child(1).Value(), "34");
    EXPECT_EQ(root.Value(), "Alpha34t");
    EXPECT_EQ(rec.Child(3).Value(), "");
    // FirstChild on an empty element gives a nil handle, whereas Child(0) on one raises.
    EXPECT_TRUE(rec.Child(3).FirstChild().IsNil());

    XmlNode text = rec.FirstChild().FirstChild();
    EXPECT_EQ(text.Name(), "#text");
    EXPECT_EQ(text.Type(), 3);
    EXPECT_EQ(text.ChildCount(), 0);
    EXPECT_FALSE(text.FirstChild());
}

// Names recur in changing orders, some the start of others: each element keeps its own name.
TEST_F(XmlDocumentTest, KeepsNamesThatRecurInChangingOrder) {
    EXPECT_EQ(DumpText("<r><ab/><a/><ab/><abc/><ab/><a/><a/><b/><ab/><r/></r>"),
              "r(ab() a() ab() abc() ab() a() a() b() ab() r())");
}

TEST_F(XmlDocumentTest, DropsWhiteSpaceBesideElementsOnly) {
    const std::string oneLine = "<r><rec><a>1</a><b>2</b></rec></r>";
    const std::string indented = "<r>\n  <rec>\n\t<a>1</a>\r\n    <b>2</b>\n  </rec>\n</r>\n";
    EXPECT_EQ(DumpText(indented), DumpText(oneLine));

    struct Case {
        const char* xml;
        const char* tree;
    };
    // A run of nothing but white space is dropped when an element stands next to it, as after </a>
    // in the second case. It is kept when it is an element's only content, and spaces within other
    // text always stay. In the last case the comment vanishes, its two neighbouring spaces join,
    // and no element is beside them.
    const Case cases[] = {
        {"<r>  </r>", "r(\"  \")"},
        {"<r><a>\n</a> </r>", "r(a(\"\n\"))"},
        {"<r>x <a/> y</r>", "r(\"x \" a() \" y\")"},
        {"<r> <!-- c --> </r>", "r(\"  \")"},
    };
    for (const auto& c : cases) EXPECT_EQ(DumpText(c.xml), c.tree) << c.xml;
}

TEST_F(XmlDocumentTest, JoinsCdataWithTextAndDropsCommentsAndInstructions) {
    // The pieces "a", the CDATA content, "c" and "d" become one text node, since comments and
    // instructions do not split text. Inside CDATA, "&amp;" stays as written.
    EXPECT_EQ(DumpText("<?pi a?><!--top--><r>a<![CDATA[<b>&amp;]]>c<!--x--><?pi y?>d<e/></r>"),
              "r(\"a<b>&amp;cd\" e())");
}

TEST_F(XmlDocumentTest, ParseErrorRaisesXmlExceptionAndKeepsTheDocument) {
    struct Case {
        const char* xml;
        long line;
        long column;
    };
    // Lines count from 1 and columns from 0. In the third case the second line has two spaces,
    // "<a>" and "</" before the mismatched name, which puts it at column 7. In the fourth, the
    // second root starts at column 4.
    const Case cases[] = {
        {"", 1, 0},
        {"<r>", 1, 3},
        {"<r>\n  <a></r>", 2, 7},
        {"<r/><r/>", 1, 4},
        {"<r>&undefined;</r>", 1, 3},
    };
    for (const auto& c : cases) {
        auto document = Load("<kept>k</kept>");
        try {
            document->LoadXml(c.xml);
            ADD_FAILURE() << "parsed: " << c.xml;
        } catch (const XmlException& e) {
            EXPECT_FALSE(e.ParserMessage().empty());
            EXPECT_EQ(e.Line(), c.line) << c.xml;
            EXPECT_EQ(e.Column(), c.column) << c.xml;
        }
        // A failed load must leave the earlier tree whole, so the new tree may replace it only
        // after the parse succeeds.
        EXPECT_EQ(Dump(document->DocumentElement()), "kept(\"k\")") << c.xml;
    }
}

TEST_F(XmlDocumentTest, NodesOutliveTheirDocumentAndAReload) {
    auto document = Load("<r><a>old</a></r>");
    // This handle alone keeps the old tree alive, first through the reload and then after the
    // document is gone.
    XmlNode a = document->DocumentElement().FirstChild();
    document->LoadXml("<s/>");
    EXPECT_EQ(Dump(document->DocumentElement()), "s()");
    document.reset();
    EXPECT_EQ(Dump(a), "a(\"old\")");
}

TEST_F(XmlDocumentTest, EmptyDocumentAndNilHandles) {
    auto document = std::make_shared<XmlDocument>();
    document->Constructor();
    EXPECT_TRUE(document->DocumentElement().IsNil());
    document->LoadXml("<r/>");
    // Calling the Constructor method on a loaded document empties it again.
    document->Constructor();
    EXPECT_TRUE(document->DocumentElement().IsNil());

    const XmlNode nil;
    const std::vector<std::function<void()>> uses = {
        [&] { nil.FirstChild(); }, [&] { nil.ChildCount(); }, [&] { nil.Child(0); },
        [&] { nil.Name(); },       [&] { nil.Value(); },      [&] { nil.Type(); },
    };
    for (const auto& use : uses) EXPECT_THROW(use(), NilObjectException);
}

TEST_F(XmlDocumentTest, ChildOutsideTheRangeRaises) {
    XmlNode root = Load("<r><a/><b/></r>")->DocumentElement();
    for (int32_t index : {-1, 2, 1000}) {
        EXPECT_THROW(root.Child(index), RuntimeException) << index;
    }
    // A childless element has no valid index, so even 0 raises.
    EXPECT_THROW(root.FirstChild().Child(0), RuntimeException);
}

TEST_F(XmlDocumentTest, MembersNeedTheEntryTable) {
    auto document = Load("<r>t</r>");
    XmlNode root = document->DocumentElement();
    // The document and root are obtained beforehand, because loading needs the table too.
    RuntimeReleasePluginEntrypointsTable();
    const std::vector<std::function<void()>> uses = {
        [&] { root.FirstChild(); },
        [&] { root.ChildCount(); },
        [&] { root.Child(0); },
        [&] { root.Name(); },
        [&] { root.Value(); },
        [&] { root.Type(); },
        [&] { document->Constructor(); },
        [&] { document->LoadXml("<s/>"); },
        [&] { document->DocumentElement(); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "ran without the entry table";
        } catch (const NilObjectException&) {
            ADD_FAILURE() << "raised NilObjectException";
        } catch (const RuntimeException&) {
        }
    }
    testsupport::FillPluginEntrypoints();
    // The failed calls, among them Constructor and LoadXml, must not have altered the loaded tree.
    EXPECT_EQ(Dump(document->DocumentElement()), "r(\"t\")");
}

TEST_F(XmlDocumentTest, DocumentClassMakesDocuments) {
    const ClassTable* table = RuntimeFindClass("XmlDocument");
    ASSERT_NE(table, nullptr);
    auto document = RuntimeCheckCast<XmlDocument>(RuntimeNewObject(*table));
    ASSERT_NE(document, nullptr);
    // Compares addresses: the object must report the very table found by name, not an equal one.
    EXPECT_EQ(&document->Class(), table);
}

}  // namespace
