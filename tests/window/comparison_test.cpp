#include <chrono>
#include <string>

#include "platform/xml/xmldocument.h"
#include "window/window1fixture.h"

using namespace platform;

namespace {

using Rows_ = std::vector<std::vector<std::string>>;

// Headings are separated by tabs and widths by commas. A row may hold fewer or more cells than
// columnCount, since the columns come from the reference document alone.
struct Layout {
    int32_t columnCount;
    std::string headings;
    std::string widths;
    Rows_ rows;
};

class Comparison : public Window1Test {
protected:
    // Rebuilds with section k selected and returns what the list shows.
    Layout Show(int32_t k) {
        sectionBox->SetListIndex(k);
        window->ChangeComparison();
        return {cmpBox->ColumnCount(), cmpBox->InitialValue(), cmpBox->ColumnWidths(),
                Rows(*cmpBox)};
    }
};

// Uses EXPECT, not ASSERT, so one failing part does not hide the others.
void ExpectLayout(const Layout& actual, const Layout& expected) {
    EXPECT_EQ(actual.columnCount, expected.columnCount);
    EXPECT_EQ(actual.headings, expected.headings);
    EXPECT_EQ(actual.widths, expected.widths);
    EXPECT_EQ(actual.rows, expected.rows);
}

TEST_F(Comparison, WorkedExample) {
    LoadFiles({Fixture("example/TAVRalpha.xml"), Fixture("example/TAVRbeta.xml"),
               Fixture("example/TAVRgamma.xml")});
    ASSERT_EQ(Rows(*sectionBox), (Rows_{{"name"}, {"hull"}}));

    // Section 1 is hull: alpha has two fields, beta one and gamma none, so the rows get shorter.
    // Index -1 selects no section and leaves only the file names, with width "*".
    const struct {
        int32_t k;
        Layout layout;
    } cases[] = {
        {1,
         {3, "Files\tdeck\tguns", "100,100,100", {{"alpha", "3", "4"}, {"beta", "5"}, {"gamma"}}}},
        {0,
         {2, "Files\tname", "100,100", {{"alpha", "Alpha"}, {"beta", "Beta"}, {"gamma", "Gamma"}}}},
        {-1, {1, "Files", "*", {{"alpha"}, {"beta"}, {"gamma"}}}},
    };
    // The cases go from 3 columns to 2 to 1, so a column left over from the previous rebuild would
    // show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        ExpectLayout(Show(c.k), c.layout);
        // A second rebuild on the same set gives the same list.
        ExpectLayout(Show(c.k), c.layout);
        // A rebuild leaves CurrentXML at the last document of the set, even with no section
        // selected.
        EXPECT_EQ(window->CurrentXML, Document("gamma"));
    }
}

TEST_F(Comparison, EmptySetShowsFilesColumnAndKeepsCurrentXML) {
    EXPECT_EQ(window->CurrentXML, nullptr);
    ExpectLayout(Show(0), {1, "Files", "*", {}});
    EXPECT_EQ(window->CurrentXML, nullptr);

    Store("doc", "<r><rec><a>1</a></rec></r>");
    Show(0);
    auto last = Document("doc");
    // With the set empty a rebuild has no document to move CurrentXML to, so it must still point
    // to the one from the rebuild before.
    window->Files->Clear();
    ExpectLayout(Show(0), {1, "Files", "*", {}});
    EXPECT_EQ(window->CurrentXML, last);
}

TEST_F(Comparison, EachRowFollowsItsOwnSection) {
    // A reference section without children gives width "100", a section the reference lacks gives
    // "*". Fields match columns by position, not name: in "field values" d1's z stands under a,
    // and its fifth value is kept beyond the four field columns. An empty field and one mixing
    // text with an element show "----", while d, whose only child is an element, shows that
    // element's text.
    const struct {
        std::string name;
        std::vector<std::string> documents;  // the first is the reference document
        int32_t k;
        Layout layout;
    } cases[] = {
        {"group section without child",
         {"<r><rec><g/></rec></r>", "<r><rec><g><a>1</a><b>2</b></g></rec></r>",
          "<r><rec><g/></rec></r>"},
         0,
         {1, "Files", "100", {{"d0"}, {"d1", "1", "2"}, {"d2"}}}},
        {"only child an element",
         {"<r><rec><g><a>x</a></g></rec></r>", "<r><rec><g>simple</g></rec></r>"},
         0,
         {2, "Files\ta", "100,100", {{"d0", "x"}, {"d1", "simple"}}}},
        {"field values",
         {"<r><rec><g><a/><b>1<i>2</i></b><c>3</c><d><e>deep</e></d></g></rec></r>",
          "<r><rec><g><z>9</z><y>8</y><x>7</x><w>6</w><v>5</v></g></rec></r>"},
         0,
         {5,
          "Files\ta\tb\tc\td",
          "100,100,100,100,100",
          {{"d0", "----", "----", "3", "deep"}, {"d1", "9", "8", "7", "6", "5"}}}},
        // A section the reference document does not have: every row is still filled.
        {"beyond the reference sections",
         {"<r><rec><a>1</a></rec></r>", "<r><rec><a>2</a><b>3</b></rec></r>", "<r/>"},
         1,
         {1, "Files", "*", {{"d0"}, {"d1", "3"}, {"d2"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first makes d0 of this case the reference document.
        window->Files->Clear();
        for (size_t i = 0; i < c.documents.size(); ++i) {
            Store("d" + std::to_string(i), c.documents[i]);
        }
        // Rows for every position the cases select, whatever the reference document holds.
        sectionBox->DeleteAllRows();
        sectionBox->AddRow("s0");
        sectionBox->AddRow("s1");
        ExpectLayout(Show(c.k), c.layout);
    }
}

// A group section of many long-named fields shows in time linear in its size: a bound that only a
// rebuild quadratic in the heading line's length crosses.
TEST_F(Comparison, WideGroupSectionShowsEveryHeadingInLinearTime) {
    constexpr int kFields = 100'000;
    const std::string fieldName(40, 'f');
    std::string xml = "<r><rec><group>";
    std::string headings = "Files";
    for (int j = 0; j < kFields; ++j) {
        xml += "<" + fieldName + ">" + std::to_string(j) + "</" + fieldName + ">";
        headings += "\t" + fieldName;
    }
    xml += "</group></rec></r>";
    Store("wide", xml);
    sectionBox->AddRow("group");

    const auto start = std::chrono::steady_clock::now();
    const Layout shown = Show(0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_EQ(shown.columnCount, kFields + 1);
    EXPECT_EQ(shown.headings, headings);
    ASSERT_EQ(shown.rows.size(), 1u);
    ASSERT_EQ(shown.rows[0].size(), size_t{kFields} + 1);
    EXPECT_EQ(shown.rows[0].back(), std::to_string(kFields - 1));
    EXPECT_LT(seconds, 10.0);
}

}  // namespace
