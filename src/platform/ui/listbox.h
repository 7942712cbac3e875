#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/textcontrol.h"

namespace platform {

// A list of rows with one or more columns under a heading line. Cells may be written at or
// beyond the column count: they are held, and shown only when the columns reach them.
// Its own event is Change, raised once each time the selected row changes, with the list box.
class Listbox : public TextControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // Removes every row, and with them the selection (raising Change when a row was selected).
    void DeleteAllRows();
    // Appends one row holding `text` in column 0; the selection is not changed.
    void AddRow(const std::string& text);
    int32_t ListCount() const { return static_cast<int32_t>(m_rows.size()); }

    // The text of column 0 of `row`; raises RuntimeException when row is outside the list.
    std::string List(int32_t row) const;
    // The text of a cell, empty when never written; raises RuntimeException when row is outside
    // the list or column is negative.
    std::string Cell(int32_t row, int32_t column) const;
    // The text of a cell without a copy, for a peer that reads many: empty when never written
    // or when row or column lies outside the list.
    const std::string& CellText(int32_t row, int32_t column) const noexcept;
    // Writes a cell, also at or beyond the column count; raises RuntimeException as Cell does.
    void SetCell(int32_t row, int32_t column, const std::string& text);
    // The number of cells held in `row`, written ones beyond the column count included; raises
    // RuntimeException when row is outside the list.
    int32_t CellCount(int32_t row) const;

    int32_t ColumnCount() const { return m_columnCount; }
    // Raises RuntimeException for a negative count.
    void SetColumnCount(int32_t count);
    // One comma-separated width entry per column: "100" a fixed width, "*" the rest of the view.
    const std::string& ColumnWidths() const { return m_columnWidths; }
    void SetColumnWidths(std::string widths);
    // The heading line: the column headings in order, separated by tab characters.
    const std::string& InitialValue() const { return m_initialValue; }
    void SetInitialValue(std::string headings);

    // The selected row, -1 when none. Setting it to another value raises Change once; a value
    // outside 0 to ListCount - 1 selects nothing.
    int32_t ListIndex() const { return m_listIndex; }
    void SetListIndex(int32_t index);

    // Settings the peer shows; false or 0 until a property list sets them.
    bool HasHeading() const;
    bool ColumnsResizable() const;
    int32_t GridLinesVertical() const;

private:
    void CheckRow(int32_t row) const;
    void RaiseChange();

    std::vector<std::vector<std::string>> m_rows;
    int32_t m_columnCount = 1;
    std::string m_columnWidths;
    std::string m_initialValue;
    int32_t m_listIndex = -1;
};

}  // namespace platform
