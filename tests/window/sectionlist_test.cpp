/*
 * Checks how the section list is built from the first stored document and how a change of its
 * selection reaches the comparison list. Documents are put straight into the set, without dialogs,
 * before MakeComparison runs.
 */
#include "window/window1fixture.h"

using namespace platform;

namespace {

using Rows_ = std::vector<std::vector<std::string>>;

class SectionList : public Window1Test {};

TEST_F(SectionList, EmptySetKeepsRowsAndSelection) {
    sectionBox->AddRow("kept");
    sectionBox->AddRow("too");
    sectionBox->SetListIndex(1);
    window->MakeComparison();
    EXPECT_EQ(Rows(*sectionBox), (Rows_{{"kept"}, {"too"}}));
    EXPECT_EQ(sectionBox->ListIndex(), 1);
}

// Section names are the element children of the first record: repeated names stay, nested elements
// and later records are ignored, and whitespace between tags does not count.
TEST_F(SectionList, NamesTheReferenceDocumentsSectionsInOrder) {
    const struct {
        std::string xml;
        Rows_ rows;
    } cases[] = {
        {"<r><rec><b>1</b><a>2</a><b><x/></b></rec><later><c/></later></r>", {{"b"}, {"a"}, {"b"}}},
        {"<r>\n  <rec>\n    <b>1</b>\n    <a>2</a>\n  </rec>\n</r>\n", {{"b"}, {"a"}}},
        // The record element is the first child node, even when it is text.
        {"<r>text<rec><a/></rec></r>", {}},
        {"<r><rec/></r>", {}},
        {"<r/>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        window->Files->Clear();
        // Stored first, which makes it the reference; the four sections of "other" must not show
        // up.
        Store("reference", c.xml);
        Store("other", "<r><rec><z/><z/><z/><z/></rec></r>");
        // A selected leftover row proves that even an empty result clears the list.
        sectionBox->AddRow("stale");
        sectionBox->SetListIndex(0);
        window->MakeComparison();
        EXPECT_EQ(Rows(*sectionBox), c.rows);
        EXPECT_EQ(sectionBox->ListIndex(), -1);
    }
}

TEST_F(SectionList, ChangeRebuildsComparisonList) {
    Store("doc", "<r><rec><a>1</a><b>2</b></rec></r>");
    window->MakeComparison();
    sectionBox->SetListIndex(1);
    window->SectionBox_Change(sectionBox);
    // The tab separates column headings, so a selected section adds a second column named after
    // it.
    EXPECT_EQ(cmpBox->InitialValue(), "Files\tb");
    sectionBox->SetListIndex(-1);
    window->SectionBox_Change(sectionBox);
    EXPECT_EQ(cmpBox->InitialValue(), "Files");
}

}  // namespace
