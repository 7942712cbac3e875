/*
 * Drives the window's load, clear and remove handlers as a user would and compares the loaded
 * documents and both lists with what each press must leave. A test first queues the dialog's
 * answer, or a cancel, then calls the handler with index 0 for one file, 1 for several or 2 for a
 * folder. The documents end up in Files under names derived from their file names, and the section
 * and comparison lists are rebuilt from there. A load press also drops the section selection, so
 * tests that need one set it again.
 */
#include <sys/stat.h>

#include <filesystem>

#include "platform/ui/dialogs.h"
#include "window/window1fixture.h"

using namespace platform;
using Kind = DialogService::Kind;

namespace {

class Intake : public Window1Test {
protected:
    // Two documents loaded, the section list built and its second row selected.
    void LoadTwoAndSelect() {
        // The two documents differ on purpose: "one" has sections a and b, "two" only a. Row 1 of
        // the section list therefore exists in the first document alone, which the removal tests
        // rely on.
        LoadFiles({WriteFile("ABCDone.xml", "<r><rec><a>1</a><b>2</b></rec></r>"),
                   WriteFile("ABCDtwo.xml", "<r><rec><a>3</a></rec></r>")});
        sectionBox->SetListIndex(1);
        window->ChangeComparison();
    }
};

TEST_F(Intake, CancelledDialogLoadsNothingAndStillRebuildsBothLists) {
    const struct {
        int32_t index;
        Kind kind;
        std::string filter;
    } presses[] = {{0, Kind::OpenFile, "text/xml"},
                   {1, Kind::OpenFiles, "text/xml"},
                   {2, Kind::SelectFolder, ""}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.index);
        // Runs anew for each press, because the press before has cleared the selection; without a
        // selected row the check for -1 would prove nothing. The document is fetched afterwards,
        // since loading again replaces it with a new parse.
        LoadTwoAndSelect();
        const auto before = Keys();
        auto reference = Document("one");
        dialogs->Cancel();

        window->SegmentedControl1_Action(nullptr, press.index);

        ASSERT_FALSE(dialogs->Requests().empty());
        EXPECT_EQ(dialogs->Requests().back().kind, press.kind);
        EXPECT_EQ(dialogs->Requests().back().filter, press.filter);
        EXPECT_EQ(Keys(), before);
        // Compares the document itself, not its text: a cancelled dialog must not even parse the
        // same file again.
        EXPECT_EQ(Document("one"), reference);
        EXPECT_EQ(sectionBox->ListCount(), 2);
        EXPECT_EQ(sectionBox->ListIndex(), -1);
        EXPECT_EQ(cmpBox->InitialValue(), "Files");
        EXPECT_EQ(Rows(*cmpBox), (std::vector<std::vector<std::string>>{{"one"}, {"two"}}));
    }
}

TEST_F(Intake, OtherIndexOpensNoDialogAndStillRebuilds) {
    LoadTwoAndSelect();
    // Counted after loading, so that only the presses below could change it.
    const size_t asked = dialogs->Requests().size();
    for (int32_t index : {3, -1}) {
        sectionBox->SetListIndex(1);
        window->SegmentedControl1_Action(nullptr, index);
        EXPECT_EQ(dialogs->Requests().size(), asked);
        EXPECT_EQ(sectionBox->ListIndex(), -1);
        EXPECT_EQ(cmpBox->ColumnWidths(), "*");
    }
    EXPECT_EQ(Keys(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(Intake, SingleFileLoadsUnderDerivedName) {
    dialogs->Choose({WriteFile("Report.XML", Doc("report"))});
    window->SegmentedControl1_Action(nullptr, 0);
    // "Repo" differs from its upper-case form and ".XML" is not the lower-case ending, so neither
    // step shortens the name and the key is the whole file name.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Report.XML=report"}));
    EXPECT_EQ(Rows(*sectionBox), (std::vector<std::vector<std::string>>{{"origin"}}));
    EXPECT_EQ(Rows(*cmpBox), (std::vector<std::vector<std::string>>{{"Report.XML"}}));
}

TEST_F(Intake, LaterFileOfOneDerivedNameWinsInDialogOrder) {
    auto abcd = WriteFile("ABCDname.xml", Doc("abcd"));
    auto wxyz = WriteFile("WXYZname.xml", Doc("wxyz"));
    LoadFiles({abcd, wxyz});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"name=wxyz"}));
    LoadFiles({wxyz, abcd});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"name=abcd"}));

    // Loading again replaces the document with a new parse.
    auto earlier = Document("name");
    LoadFiles({abcd});
    EXPECT_NE(Document("name"), earlier);
}

TEST_F(Intake, FileThatDoesNotParseIsSkippedAndLeavesEarlierDocument) {
    LoadFiles({WriteFile("first.xml", Doc("first"))});
    auto first = Document("first");
    // "ABCDfirst.xml" also derives to "first", so a failed parse must neither replace nor drop the
    // entry already there. The good file after it shows that the batch goes on.
    LoadFiles(
        {WriteFile("ABCDfirst.xml", "<root><record>"), WriteFile("second.xml", Doc("second"))});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"first=first", "second=second"}));
    EXPECT_EQ(Document("first"), first);
}

class FolderIntake : public Intake {
protected:
    void SetUp() override {
        Intake::SetUp();
        WriteFile(".xml", Doc("dot"));
        WriteFile(".xmlA.xml", Doc("dotA"));
        WriteFile("1999data.xml", Doc("1999"));
        WriteFile("ABCD.xml", Doc("abcd-bare"));
        WriteFile("ABCDname.xml", Doc("abcd"));
        WriteFile("Report.XML", Doc("report"));
        WriteFile("WXYZname.xml", Doc("wxyz"));
        WriteFile("bad.xml", "<root><record></root>");
        WriteFile("notes.txt", Doc("notes"));
        WriteFile("ABCDnamexml", Doc("no dot"));  // "xml" without the dot is no ending
        // Listed, but gone by the time it is opened.
        std::filesystem::create_symlink(folder / "vanished", folder / "gone.xml");
        // Opening a pipe for reading normally waits for a writer, so a load that simply opened
        // this item would hang the test.
        ASSERT_EQ(mkfifo((folder / "p.xml").c_str(), 0644), 0);
        std::filesystem::create_directory(folder / "x.xml");
    }

    // Presses "Folder" on the temporary folder with the prefix.
    void LoadFolder(const std::string& prefix) {
        textField->SetText(prefix);
        dialogs->Choose({folder.string()});
        window->SegmentedControl1_Action(nullptr, 2);
    }
};

TEST_F(FolderIntake, LoadsPrefixedXmlItemsInNameOrder) {
    const struct {
        std::string prefix;
        std::vector<std::string> entries;
    } cases[] = {
        // Later items of one derived name replace earlier ones in place.
        {"", {".xml=abcd-bare", ".xmlA=dotA", "data=1999", "name=wxyz"}},
        {"ABCD", {".xml=abcd-bare", "name=abcd"}},
        // Not longer than the prefix: ".xml" itself is passed over.
        {".xml", {".xmlA=dotA"}},
        {"abcd", {}},
        {"1999", {"data=1999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("prefix " + c.prefix);
        // Empties Files first, so that entries of the previous prefix can't show up in this case.
        window->PushButton5_Action(nullptr);
        LoadFolder(c.prefix);
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(cmpBox->ListCount(), static_cast<int32_t>(c.entries.size()));
    }
}

TEST_F(FolderIntake, FolderWithoutMatchingItemLoadsNothing) {
    LoadTwoAndSelect();
    dialogs->Choose({(folder / "x.xml").string()});
    // The chosen folder is empty, yet the selection is still cleared: the rebuild does not depend
    // on anything having been loaded.
    window->SegmentedControl1_Action(nullptr, 2);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(sectionBox->ListIndex(), -1);
}

class Buttons : public Intake {};

TEST_F(Buttons, ClearEmptiesFilesAndKeepsSectionList) {
    LoadTwoAndSelect();
    auto last = window->CurrentXML;
    auto files = window->Files;
    window->PushButton5_Action(nullptr);
    EXPECT_EQ(window->Files, files) << "the same dictionary, emptied";
    EXPECT_EQ(window->Files->Count(), 0);
    EXPECT_EQ(Rows(*sectionBox), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
    EXPECT_EQ(sectionBox->ListIndex(), 1);
    EXPECT_EQ(cmpBox->ListCount(), 0);
    EXPECT_EQ(cmpBox->ColumnCount(), 1);
    EXPECT_EQ(cmpBox->InitialValue(), "Files");
    EXPECT_EQ(cmpBox->ColumnWidths(), "*");
    EXPECT_EQ(window->CurrentXML, last);
}

TEST_F(Buttons, RemoveFileWithoutSelectedRowDoesNothing) {
    LoadTwoAndSelect();
    // A marker value: a rebuild of the comparison list sets the widths, so the marker survives
    // only if the handler returns before touching the list.
    cmpBox->SetColumnWidths("untouched");
    window->PushButton2_Action(nullptr);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(cmpBox->ColumnWidths(), "untouched");
}

TEST_F(Buttons, RemoveFileOfReferenceDocument) {
    LoadTwoAndSelect();
    // Row 0 is "one", the first entry of Files, whose sections fill the section list.
    cmpBox->SetListIndex(0);
    window->PushButton2_Action(nullptr);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"two"}));
    // The section list still names the removed document's sections.
    EXPECT_EQ(Rows(*sectionBox), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
    EXPECT_EQ(sectionBox->ListIndex(), 1);
    // "two" has no section at 1: the single-column layout, its row built.
    EXPECT_EQ(cmpBox->ColumnWidths(), "*");
    EXPECT_EQ(Rows(*cmpBox), (std::vector<std::vector<std::string>>{{"two"}}));
}

TEST_F(Buttons, RemoveFileRemovesTheFileOfTheSelectedRow) {
    const auto one = WriteFile("one.xml", Doc("1"));
    const auto two = WriteFile("two.xml", Doc("2"));
    const auto three = WriteFile("three.xml", Doc("3"));
    const struct {
        int32_t row;
        std::vector<std::vector<std::string>> rowsLeft;
    } cases[] = {
        {0, {{"two", "2"}, {"three", "3"}}},  // the reference document
        {1, {{"one", "1"}, {"three", "3"}}},
        {2, {{"one", "1"}, {"two", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Needed for the row numbers to hold. Files keeps existing keys in place and appends new
        // ones, so after "one" was removed, loading again without clearing would give two, three,
        // one, and row 1 would no longer be "two".
        window->PushButton5_Action(nullptr);
        LoadFiles({one, two, three});
        sectionBox->SetListIndex(0);
        cmpBox->SetListIndex(c.row);
        window->PushButton2_Action(nullptr);
        // Section 0 stays selected through the removal, so each remaining row keeps its second
        // column with that section's value.
        EXPECT_EQ(Rows(*cmpBox), c.rowsLeft);
        EXPECT_EQ(Keys().size(), 2u);
    }
}

TEST_F(Buttons, RemoveOnlyFile) {
    LoadFiles({WriteFile("only.xml", Doc("only"))});
    sectionBox->SetListIndex(0);
    cmpBox->SetListIndex(0);
    window->PushButton2_Action(nullptr);
    EXPECT_EQ(window->Files->Count(), 0);
    EXPECT_EQ(cmpBox->ListCount(), 0);
    EXPECT_EQ(cmpBox->ColumnWidths(), "*");
    // With no document left to take sections from, the section list keeps those of the removed
    // file.
    EXPECT_EQ(Rows(*sectionBox), (std::vector<std::vector<std::string>>{{"origin"}}));
}

}  // namespace
