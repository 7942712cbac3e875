/*
 * Drives a Listbox and the Qt table view made for it, and checks that each follows the other. A
 * test changes the list's state, lets the event loop run through shown(), and then reads the view
 * and its model; in the other direction it clicks rows and reads ListIndex and the change events.
 * Changes reach the model in batches, so an expectation placed before shown() still sees the old
 * picture. The fixture builds a new list, view and model for each test, so no state passes from
 * one test to the next.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

#include "peertestsupport.h"
#include "platform/qt/controlpeers.h"
#include "platform/runtime/unhandledexception.h"
#include "platform/ui/listbox.h"

using namespace platform;

namespace {

class ListboxPeerTest : public testing::Test {
protected:
    void SetUp() override {
        list->SetName("List");
        list->SetWidth(400);
        list->SetHeight(300);
        list->SetSetting("HasHeading", true);
        list->SetInitialValue("Files");
        list->SetColumnWidths("*");
        content.resize(500, 400);
        // The list is configured before its peer exists, so the view starts from these settings
        // instead of receiving them as changes. The cast gives null for a peer that is not a table
        // view, and the assertion then ends SetUp before model is read through it.
        view = qobject_cast<QTableView*>(qt::CreateControlPeer(*list, &content));
        ASSERT_NE(view, nullptr);
        model = view->model();
    }

    QModelIndex cellAt(int row, int column) const { return model->index(row, column); }
    std::vector<QString> headings() const {
        std::vector<QString> texts;
        for (int i = 0; i < model->columnCount(); ++i) {
            texts.push_back(model->headerData(i, Qt::Horizontal).toString());
        }
        return texts;
    }
    // The view after the changes made so far, as the event loop shows them.
    static void shown() { QApplication::processEvents(); }
    void click(int row) {
        // Rows added since the last pass of the event loop have no cell to hit yet, so pending
        // changes are shown first. The assertion below returns from click() only: after a failure
        // the calling test goes on.
        shown();
        const QRect cell = view->visualRect(cellAt(row, 0));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Members are destroyed in reverse order, so content goes before the list. A test may also
    // drop the list early with reset().
    std::shared_ptr<Listbox> list = std::make_shared<Listbox>();
    QWidget content;
    // Plain pointers: the fixture deletes neither of them.
    QTableView* view = nullptr;
    QAbstractItemModel* model = nullptr;
};

TEST_F(ListboxPeerTest, ModelStaysConsistentThroughFillsAndRebuilds) {
    // The tester listens to the model's signals and aborts on the first one that contradicts the
    // model's contents. It must exist before the first change; most of what this test checks
    // happens inside it, during the two calls of shown().
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* name : {"a.xml", "b.xml", "c.xml"}) list->AddRow(name);
    list->SetColumnCount(3);
    list->SetInitialValue("Files\tx\ty");
    list->SetColumnWidths("100,100,100");
    list->SetCell(1, 1, "5");
    list->SetCell(2, 2, "7");
    list->SetListIndex(1);
    shown();
    // The rebuild of a comparison: every row goes, the layout shrinks, rows come back.
    list->DeleteAllRows();
    list->SetInitialValue("Files");
    list->SetColumnWidths("*");
    list->SetColumnCount(1);
    list->AddRow("d.xml");
    list->AddRow("e.xml");
    // Column 1 lies beyond the single column left by the rebuild, so this text must not add a
    // column to the model.
    list->SetCell(1, 1, "held");
    shown();

    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_EQ(model->columnCount(), 1);
    EXPECT_EQ(model->data(cellAt(0, 0)).toString(), QStringLiteral("d.xml"));
    EXPECT_EQ(model->data(cellAt(1, 0)).toString(), QStringLiteral("e.xml"));
}

TEST_F(ListboxPeerTest, ChangesReachTheViewOncePerBatch) {
    // The spies count from here on, so the whole rebuild below has to account for exactly one
    // reset.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy cells(model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
    // A rebuild as the comparison list makes one: rows go, headings grow one by one, rows and
    // cells come back.
    list->DeleteAllRows();
    list->SetColumnCount(4);
    list->SetInitialValue("Files");
    // The heading grows from "Files" to "Files\tx", "Files\tx\ty" and "Files\tx\ty\tz". Each step
    // is a change of its own, yet none may send headerDataChanged, since the one reset covers
    // them.
    for (const char* field : {"x", "y", "z"}) {
        list->SetInitialValue(list->InitialValue() + "\t" + field);
    }
    list->SetColumnWidths("100,100,100,100");
    for (int row = 0; row < 50; ++row) {
        list->AddRow("file" + std::to_string(row));
        for (int column = 1; column < 4; ++column) list->SetCell(row, column, "v");
    }
    // The state object is step by step: every change is there at once.
    EXPECT_EQ(list->ListCount(), 50);
    // The list already has 50 rows while the model still reports none: it must not show new counts
    // before it has announced them.
    EXPECT_EQ(model->rowCount(), 0);
    shown();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(inserts.size(), 0);
    EXPECT_EQ(cells.size(), 0);
    EXPECT_EQ(headers.size(), 0);
    EXPECT_EQ(model->rowCount(), 50);
    EXPECT_EQ(headings(), (std::vector<QString>{u"Files"_qs, u"x"_qs, u"y"_qs, u"z"_qs}));
    EXPECT_EQ(view->horizontalHeader()->sectionSize(3), 100);

    // Rows added to the shown ones are one insertion; cells of shown rows one change.
    list->AddRow("late1");
    list->AddRow("late2");
    // The two changed cells become one range from their outer corners, rows 3 to 7 and columns 1
    // to 2. Row 50 is new in this batch, so its cell comes with the insertion and must not stretch
    // that range.
    list->SetCell(3, 1, "w");
    list->SetCell(7, 2, "w");
    list->SetCell(50, 1, "new row");
    shown();
    EXPECT_EQ(resets.size(), 1);
    ASSERT_EQ(inserts.size(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row: after 50 rows, two more
    // are 50 and 51.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 50);
    EXPECT_EQ(inserts.at(0).at(2).toInt(), 51);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.at(0).at(0).toModelIndex(), cellAt(3, 1));
    EXPECT_EQ(cells.at(0).at(1).toModelIndex(), cellAt(7, 2));
    EXPECT_EQ(model->data(cellAt(50, 1)).toString(), u"new row"_qs);

    // A selection made in the same batch as the rows shows with them.
    list->DeleteAllRows();
    list->AddRow("only");
    // The view has no new row 0 to select until the batch is applied, so the selection has to be
    // set after the rows.
    list->SetListIndex(0);
    shown();
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 0);
}

TEST_F(ListboxPeerTest, ThousandsOfColumnsEachGetTheirWidth) {
    content.show();
    const int columns = 10001;
    std::string widths = "100";
    // Entry i belongs to column i, so only column 7 is 40 wide. With the "*" added below there are
    // 10002 entries for 10001 columns; the surplus one must not make a column stretch.
    for (int i = 1; i < columns; ++i) widths += i == 7 ? ",40" : ",100";
    list->SetColumnCount(columns);
    list->SetColumnWidths(widths + ",*");
    list->AddRow("a.xml");
    shown();
    QHeaderView* header = view->horizontalHeader();
    ASSERT_EQ(header->count(), columns);
    for (int i = 0; i < columns; ++i) {
        ASSERT_EQ(header->sectionSize(i), i == 7 ? 40 : 100) << i;
        ASSERT_EQ(header->sectionResizeMode(i), QHeaderView::Fixed) << i;
    }
    // Back to one stretched column.
    list->SetColumnCount(1);
    list->SetColumnWidths("*");
    shown();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(header->length(), view->viewport()->width());
}

TEST_F(ListboxPeerTest, HeadingsAndWidthsFollowTheList) {
    // One layout of the list and what the header must then show. Both vectors need an entry for
    // each column, as the loop indexes fixedWidths up to columns.
    struct Case {
        int columns;
        std::string headings, widths;
        bool resizable;
        std::vector<QString> shown;
        std::vector<int> fixedWidths;  // -1: the column takes the rest of the view
    };
    // The cases run on one list, so each also tests the change from the layout before it. In the
    // last one, three columns meet two headings and two widths: the third column has an empty
    // heading and shares the remaining room with the "*" column.
    const Case cases[] = {
        {1, "Files", "*", false, {u"Files"_qs}, {-1}},
        {2, "Files\tname", "100,100", false, {u"Files"_qs, u"name"_qs}, {100, 100}},
        {3, "Files\tx\ty", "100,100,100", true, {u"Files"_qs, u"x"_qs, u"y"_qs}, {100, 100, 100}},
        {3, "Files\tx", "100,*", true, {u"Files"_qs, u"x"_qs, QString()}, {100, -1, -1}},
    };
    content.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widths);
        list->SetSetting("ColumnsResizable", c.resizable);
        list->SetColumnCount(c.columns);
        list->SetInitialValue(c.headings);
        list->SetColumnWidths(c.widths);
        shown();
        EXPECT_EQ(headings(), c.shown);
        QHeaderView* header = view->horizontalHeader();
        int stretched = 0;
        for (int i = 0; i < c.columns; ++i) {
            if (c.fixedWidths[i] < 0) {
                EXPECT_EQ(header->sectionResizeMode(i), QHeaderView::Stretch);
                stretched += header->sectionSize(i);
            } else {
                EXPECT_EQ(header->sectionResizeMode(i),
                          c.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
                EXPECT_EQ(header->sectionSize(i), c.fixedWidths[i]);
            }
        }
        // Without a stretched column the header is as long as its fixed widths, such as 300 for
        // three of 100, and need not fill the viewport.
        if (stretched > 0) {
            EXPECT_EQ(header->length(), view->viewport()->width());
        }
    }
}

TEST_F(ListboxPeerTest, CellsBeyondTheColumnsAreHeldAndShownOnceColumnsReachThem) {
    list->AddRow("a.xml");
    list->SetColumnCount(2);
    list->SetCell(0, 3, "late");
    shown();
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(list->Cell(0, 3), "late");
    list->SetColumnCount(4);
    shown();
    EXPECT_EQ(model->data(cellAt(0, 3)).toString(), QStringLiteral("late"));
}

TEST_F(ListboxPeerTest, CellsShowOneLineAndHoldTheirExactText) {
    struct Case {
        std::string text;
        QString shown;
    };
    // Each break or tab becomes one space and nothing is trimmed: "\n  Alpha\n" starts with three
    // spaces, and "\r\n" gives two. The three bytes of the line separator are one character, hence
    // one space.
    const Case cases[] = {
        {"\n  Alpha\n", u"   Alpha "_qs},
        {"a\tb\r\nc", u"a b  c"_qs},
        {"line\xE2\x80\xA8sep", u"line sep"_qs},
        {"<b>bold</b> & co", u"<b>bold</b> & co"_qs},
        {"", QString()},
    };
    list->SetColumnCount(2);
    for (const Case& c : cases) list->AddRow(c.text);
    list->SetCell(0, 1, "beside");
    shown();
    for (size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.text);
        const QModelIndex cell = cellAt(static_cast<int>(row), 0);
        EXPECT_EQ(model->data(cell).toString(), c.shown);
        EXPECT_EQ(model->data(cell, Qt::AccessibleTextRole).toString(),
                  QString::fromStdString(c.text));
        EXPECT_EQ(list->Cell(static_cast<int32_t>(row), 0), c.text);
        if (!c.text.empty()) {
            // The tooltip is rich text, so a cell's own markup must come out as written.
            QTextDocument tip;
            tip.setHtml(model->data(cell, Qt::ToolTipRole).toString());
            // HTML folds white space, so both sides are simplified and only the visible characters
            // are compared.
            EXPECT_EQ(tip.toPlainText().simplified(), QString::fromStdString(c.text).simplified());
        }
    }
}

TEST_F(ListboxPeerTest, HugeCellShowsItsStartAndIsDrawnFromIt) {
    // Ten megabytes of two-byte and four-byte characters.
    std::string huge;
    while (huge.size() < 10'000'000) huge += "\xC3\xA9\xF0\x9F\x98\x80 ";
    list->AddRow(huge);
    shown();
    const QString shown = model->data(cellAt(0, 0)).toString();
    EXPECT_LE(shown.size(), 2049);
    EXPECT_GT(shown.size(), 1000);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    // The last unit before the ellipsis must not be the first half of a pair. Without the
    // ellipsis, the shown text must be an exact start of the original.
    EXPECT_FALSE(shown.at(shown.size() - 2).isHighSurrogate());
    EXPECT_TRUE(QString::fromStdString(huge).startsWith(shown.chopped(1)));
    EXPECT_EQ(model->data(cellAt(0, 0), Qt::AccessibleTextRole).toString().toUtf8().size(),
              static_cast<qsizetype>(huge.size()));
    content.show();
    // Grabbing renders the view, so the painting of the huge cell runs too.
    EXPECT_FALSE(view->grab().isNull());
}

TEST_F(ListboxPeerTest, HugeHeadingShowsItsStart) {
    // An element name of ten megabytes heads a column of the comparison.
    const std::string huge(10'000'000, 'h');
    list->SetColumnCount(3);
    list->SetInitialValue("Files\t" + huge + "\tnext");
    list->SetColumnWidths("100,100,100");
    shown();
    const std::vector<QString> shown = headings();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], u"Files"_qs);
    EXPECT_EQ(shown[2], u"next"_qs);
    EXPECT_LE(shown[1].size(), 2049);
    EXPECT_GT(shown[1].size(), 1000);
    EXPECT_TRUE(shown[1].endsWith(QChar(0x2026)));
    // The 11 further characters are "Files\t" with 6 and "\tnext" with 5: the list keeps the full
    // heading although the view shows a part.
    EXPECT_EQ(list->InitialValue().size(), huge.size() + 11);
}

TEST_F(ListboxPeerTest, SettingsShowHeadingAndGridLines) {
    EXPECT_FALSE(view->horizontalHeader()->isHidden());
    EXPECT_FALSE(view->showGrid());
    list->SetSetting("HasHeading", false);
    list->SetSetting("GridLinesVertical", 2);
    shown();
    EXPECT_TRUE(view->horizontalHeader()->isHidden());
    EXPECT_TRUE(view->showGrid());
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(ListboxPeerTest, ClickedRowBecomesListIndexAndRaisesChangeOnce) {
    const auto changes = guitest::RecordEvent(*list, Listbox::kOwnEvent);
    for (const char* name : {"a", "b", "c", "d"}) list->AddRow(name);
    content.show();

    click(2);
    EXPECT_EQ(list->ListIndex(), 2);
    // One event in all: adding the four rows raised none, and the second click on the same row
    // below adds none.
    EXPECT_EQ(changes->size(), 1u);
    click(2);
    EXPECT_EQ(changes->size(), 1u);
    click(3);
    EXPECT_EQ(list->ListIndex(), 3);
    ASSERT_EQ(changes->size(), 2u);
    EXPECT_EQ(changes->back().sender, list.get());

    // The state leads as well: the view follows without raising Change a second time.
    list->SetListIndex(1);
    shown();
    EXPECT_EQ(changes->size(), 3u);
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 1);

    // Losing the selected row is a change as well, so the count goes from 3 to 4, again only once.
    list->DeleteAllRows();
    shown();
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(changes->size(), 4u);
}

TEST_F(ListboxPeerTest, ExceptionFromChangeHandlerIsReportedAndTheViewGoesOn) {
    std::vector<std::string> reports;
    const ExceptionDisplay previous =
        SetExceptionDisplay([&reports](const std::string& report) { reports.push_back(report); });
    RuntimeAddEventHandler(
        *list, Listbox::kOwnEvent,
        RuntimeCreateDelegate(
            [](Object*, const Arguments&) -> Variant { throw RuntimeException("handler failed"); },
            nullptr, "( Listbox )", DelegateKind::Routine));
    list->AddRow("a");
    list->AddRow("b");
    content.show();
    click(1);
    // The display refers to the local vector reports, so the former one is put back before an
    // assertion can leave the test.
    SetExceptionDisplay(previous);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports.front().find("handler failed"), std::string::npos);
    // The index was set although the handler threw: the exception ends in the report and does not
    // undo the selection.
    EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(ListboxPeerTest, ViewOutlivingItsListShowsNothing) {
    list->AddRow("a");
    // No pass of the event loop follows, so the model itself must notice that the list is gone and
    // answer zero at once.
    list.reset();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->columnCount(), 0);
}

}  // namespace
