/*
 * Exercises a list box's selection, rows, cells and headings against a fixture that starts each
 * test with three rows. A handler bound to the list's own event appends the selection it reads at
 * that moment, so the recorded vector shows both how often Change was raised and in what order.
 * Tests drive the list through its setters and then compare its state, that vector, or both.
 */
#include "platform/ui/listbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/delegate.h"

using namespace platform;

namespace {

// A list box with rows "a", "b", "c" that records each Change: the selection it saw and
// whether the handler was given the list box itself.
struct ListboxFixture : ::testing::Test {
    std::shared_ptr<Listbox> list = std::make_shared<Listbox>();
    std::vector<int32_t> changes;

    void SetUp() override {
        for (const char* text : {"a", "b", "c"}) list->AddRow(text);
        auto onChange = [this](Object*, const Arguments& args) {
            EXPECT_EQ(args.size(), 1u);
            EXPECT_EQ(args.at(0).ObjectValue(), list);
            changes.push_back(list->ListIndex());
            return Variant();
        };
        // Binding comes after the rows are added, so the record starts empty whatever AddRow
        // raises.
        RuntimeAddEventHandler(
            *list, Listbox::kOwnEvent,
            RuntimeCreateDelegate(onChange, nullptr, "( Listbox )", DelegateKind::Routine));
    }
};

TEST_F(ListboxFixture, ChangeIsEventFifteen) {
    // Numbers start at 0, so 15 out of 16 is the last event.
    EXPECT_EQ(Listbox::Lookup().EventNumber("Change"), 15);
    EXPECT_EQ(Listbox::Lookup().EventCount(), 16);
}

TEST_F(ListboxFixture, SetListIndexRaisesChangeOncePerActualChange) {
    // Out-of-range values select nothing, so they change only a list that had a selection.
    struct Step {
        int32_t set;
        int32_t selected;
    };
    // From no selection, 1, 2, 7, 0 and -1 each change it; the second 1, -5 and the final 3 do
    // not. Row 3 is one past the last row, so it selects nothing.
    for (Step step : {Step{1, 1}, {1, 1}, {2, 2}, {7, -1}, {-5, -1}, {0, 0}, {-1, -1}, {3, -1}}) {
        list->SetListIndex(step.set);
        EXPECT_EQ(list->ListIndex(), step.selected) << "set " << step.set;
    }
    EXPECT_EQ(changes, (std::vector<int32_t>{1, 2, -1, 0, -1}));
}

TEST_F(ListboxFixture, DeleteAllRowsRaisesChangeOnlyWhenARowWasSelected) {
    list->DeleteAllRows();
    EXPECT_TRUE(changes.empty());

    list->AddRow("x");
    list->SetListIndex(0);
    // The handler reads -1 here, so the selection is already cleared when Change is raised.
    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(changes, (std::vector<int32_t>{0, -1}));
}

TEST_F(ListboxFixture, AddRowKeepsSelection) {
    list->SetListIndex(1);
    list->AddRow("d");
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->List(3), "d");
    // The single entry comes from SetListIndex(1); adding a row raises nothing.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ListboxFixture, CellsBeyondTheColumnCountAreHeld) {
    list->SetColumnCount(2);
    // Writing column 5 extends that row to 5 + 1 = 6 cells, and the skipped ones read as empty.
    // Other rows and the column count stay as they were.
    list->SetCell(1, 5, "far");
    EXPECT_EQ(list->Cell(1, 5), "far");
    EXPECT_EQ(list->CellCount(1), 6);
    EXPECT_EQ(list->Cell(1, 3), "");
    // A column past the end reads as empty, whereas a row past the end raises.
    EXPECT_EQ(list->Cell(0, 9), "");
    EXPECT_EQ(list->List(1), "b");
    EXPECT_EQ(list->ColumnCount(), 2);
}

TEST_F(ListboxFixture, RowAndColumnOutsideTheListRaise) {
    struct Case {
        int32_t row, column;
    };
    for (Case c : {Case{-1, 0}, {3, 0}, {0, -1}, {100, 1}}) {
        EXPECT_THROW(list->Cell(c.row, c.column), RuntimeException) << c.row << "," << c.column;
        EXPECT_THROW(list->SetCell(c.row, c.column, "x"), RuntimeException);
    }
    EXPECT_THROW(list->List(-1), RuntimeException);
    EXPECT_THROW(list->List(3), RuntimeException);
    list->DeleteAllRows();
    EXPECT_THROW(list->List(0), RuntimeException);
}

TEST_F(ListboxFixture, HeadingsAndWidthsReadBackAsSet) {
    list->SetInitialValue("Files\tname");
    list->SetColumnWidths("100,100");
    EXPECT_EQ(list->InitialValue(), "Files\tname");
    EXPECT_EQ(list->ColumnWidths(), "100,100");
    list->DeleteAllRows();
    EXPECT_EQ(list->InitialValue(), "Files\tname");  // the heading stays
}

}  // namespace
