#include "platform/ui/listbox.h"

#include <memory>

#include "platform/ui/propertydecls.h"

namespace platform {

namespace {

std::vector<PropertyDecl> ListboxProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            StoredProperty("TabStop", T::Boolean),
            StoredProperty("Border", T::Boolean),
            MemberProperty("ColumnCount", &Listbox::SetColumnCount),
            MemberProperty("ColumnWidths", &Listbox::SetColumnWidths),
            StoredProperty("HasHeading", T::Boolean),
            StoredProperty("UseFocusRing", T::Boolean),
            MemberProperty("InitialValue", &Listbox::SetInitialValue),
            StoredProperty("HeadingIndex", T::Integer),
            StoredProperty("ScrollBarHorizontal", T::Boolean),
            StoredProperty("ScrollBarVertical", T::Boolean),
            StoredProperty("GridLinesHorizontal", T::Integer),
            StoredProperty("GridLinesVertical", T::Integer),
            StoredProperty("DefaultRowHeight", T::Integer),
            StoredProperty("_ScrollWidth", T::Integer),
            StoredProperty("Hierarchical", T::Boolean),
            StoredProperty("EnableDrag", T::Boolean),
            StoredProperty("EnableDragReorder", T::Boolean),
            StoredProperty("RequiresSelection", T::Boolean),
            StoredProperty("SelectionType", T::Integer),
            StoredProperty("ColumnsResizable", T::Boolean),
            StoredProperty("AutoHideScrollbars", T::Boolean),
        },
        FontProperties(),
        DataBindingProperties(),
    });
}

}  // namespace

const ClassTable& Listbox::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "Listbox",
        .base = &RectControl::Lookup(),
        .events = {"Change"},
        .properties = ListboxProperties(),
        .factory = [] { return std::make_shared<Listbox>(); },
    });
    return table;
}

void Listbox::CheckRow(int32_t row) const {
    // For an empty list no row passes, and the message reads "outside 0 to -1".
    if (row < 0 || row >= ListCount()) {
        throw RuntimeException("list box row " + std::to_string(row) + " is outside 0 to " +
                               std::to_string(ListCount() - 1));
    }
}

void Listbox::RaiseChange() { RaiseEvent(kOwnEvent, {Variant(shared_from_this())}); }

void Listbox::DeleteAllRows() {
    // Remembered before the reset, since m_listIndex is -1 by the time the event is decided.
    bool hadSelection = m_listIndex != -1;
    m_rows.clear();
    // The index is cleared before the first Notify so that no listener sees a selection pointing
    // into removed rows.
    m_listIndex = -1;
    Notify(Change::RowsRemoved);
    // Clearing with row 2 selected sends RowsRemoved, then Selection, then raises Change; with
    // nothing selected only RowsRemoved is sent.
    if (hadSelection) {
        Notify(Change::Selection);
        RaiseChange();
    }
}

void Listbox::AddRow(const std::string& text) {
    m_rows.push_back({text});
    // The new row's index is ListCount() - 1 because the row is already in the list; appending at
    // the end leaves an existing selection index valid.
    Notify(Change::RowAppended, ListCount() - 1);
}

std::string Listbox::List(int32_t row) const { return Cell(row, 0); }

std::string Listbox::Cell(int32_t row, int32_t column) const {
    CheckRow(row);
    if (column < 0) throw RuntimeException("list box column " + std::to_string(column));
    return CellText(row, column);
}

const std::string& Listbox::CellText(int32_t row, int32_t column) const noexcept {
    static const std::string kEmpty;
    if (row < 0 || row >= ListCount() || column < 0) return kEmpty;
    const auto& cells = m_rows[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : kEmpty;
}

void Listbox::SetCell(int32_t row, int32_t column, const std::string& text) {
    CheckRow(row);
    if (column < 0) throw RuntimeException("list box column " + std::to_string(column));
    auto& cells = m_rows[static_cast<size_t>(row)];
    // Writing column 3 of a row with one cell grows it to four; columns 1 and 2 become empty
    // strings and CellCount then returns 4. Both checks come first, so a rejected write changes
    // nothing.
    if (static_cast<size_t>(column) >= cells.size()) cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
    Notify(Change::Cell, row, column);
}

int32_t Listbox::CellCount(int32_t row) const {
    CheckRow(row);
    return static_cast<int32_t>(m_rows[static_cast<size_t>(row)].size());
}

void Listbox::SetColumnCount(int32_t count) {
    if (count < 0) throw RuntimeException("list box column count " + std::to_string(count));
    // Zero is accepted, and the cells in m_rows stay as they are, so lowering the count discards
    // no text.
    m_columnCount = count;
    Notify(Change::Columns);
}

void Listbox::SetColumnWidths(std::string widths) {
    m_columnWidths = std::move(widths);
    Notify(Change::Columns);
}

void Listbox::SetInitialValue(std::string headings) {
    m_initialValue = std::move(headings);
    Notify(Change::Columns);
}

void Listbox::SetListIndex(int32_t index) {
    // Normalizing comes before the comparison: with 3 rows, index 5 becomes -1, and if nothing was
    // selected the call ends without an event.
    if (index < 0 || index >= ListCount()) index = -1;
    if (index == m_listIndex) return;
    // Stored before the event is raised, so a Change handler that sets the same index again
    // returns at the comparison above instead of recursing.
    m_listIndex = index;
    Notify(Change::Selection);
    RaiseChange();
}

// This and the next two getters look settings up by name, so the strings must match those declared
// in ListboxProperties.
bool Listbox::HasHeading() const { return BoolSetting("HasHeading"); }

bool Listbox::ColumnsResizable() const { return BoolSetting("ColumnsResizable"); }

int32_t Listbox::GridLinesVertical() const { return IntegerSetting("GridLinesVertical"); }

}  // namespace platform
