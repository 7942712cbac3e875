/*
 * Presents a list box to Qt's views as a table whose cell text is read from the list box on
 * demand, while the row and column counts and the headings are held here. After construction the
 * counts change only between Qt's begin and end calls, so that attached views hear of a change in
 * the order Qt demands. Changes arrive through Follow; Detach ends the link, and the model then
 * reports an empty table.
 */
#include "platform/qt/listboxmodel.h"

#include <QChar>
#include <QString>

namespace platform::qt {

ListboxModel::ListboxModel(const Listbox& listbox, QObject* parent)
    : QAbstractTableModel(parent),
      m_listbox(&listbox),
      m_rowCount(listbox.ListCount()),
      m_columnCount(listbox.ColumnCount()),
      m_headings(QString::fromStdString(listbox.InitialValue()).split(QChar(u'\t'))) {}

int ListboxModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for rows beneath a cell, and a table has none.
    return parent.isValid() ? 0 : m_rowCount;
}

int ListboxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant ListboxModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the list box, not m_rowCount: the list box may already hold fewer
    // rows than the views have been told.
    if (!m_listbox || !index.isValid() || index.row() >= m_listbox->ListCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return QString::fromStdString(m_listbox->Cell(index.row(), index.column()));
}

QVariant ListboxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Headings "Name" and "Size" over three columns leave section 2 with an empty heading instead
    // of Qt's default number.
    if (section < 0 || section >= m_headings.size()) return QString();
    return m_headings.at(section);
}

void ListboxModel::Follow(Change what, int row, int column) {
    if (!m_listbox) return;
    switch (what) {
        case Change::RowsRemoved:
            beginResetModel();
            m_rowCount = m_listbox->ListCount();
            endResetModel();
            break;
        case Change::RowAppended:
            if (m_listbox->ListCount() > m_rowCount) {
                // With 3 rows announced and 5 now in the list box, rows 3 to 4 are inserted in one
                // step; a second report then finds nothing new.
                beginInsertRows({}, m_rowCount, m_listbox->ListCount() - 1);
                m_rowCount = m_listbox->ListCount();
                endInsertRows();
            }
            break;
        case Change::Cell:
            if (row >= 0 && row < m_rowCount && column >= 0 && column < m_columnCount) {
                const QModelIndex cell = index(row, column);
                emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::ToolTipRole});
            }
            break;
        case Change::Columns:
            followColumns();
            break;
        default:
            break;
    }
}

void ListboxModel::followColumns() {
    const int count = m_listbox->ColumnCount();
    if (count > m_columnCount) {
        beginInsertColumns({}, m_columnCount, count - 1);
        m_columnCount = count;
        endInsertColumns();
    } else if (count < m_columnCount) {
        // Going from 5 columns to 2 removes columns 2 to 4, both ends included.
        beginRemoveColumns({}, count, m_columnCount - 1);
        m_columnCount = count;
        endRemoveColumns();
    }
    m_headings = QString::fromStdString(m_listbox->InitialValue()).split(QChar(u'\t'));
    if (m_columnCount > 0) emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

void ListboxModel::Detach() {
    // Cleared before the reset, so that a view reacting to it cannot read the list box; data and
    // Follow test the pointer.
    m_listbox = nullptr;
    beginResetModel();
    m_rowCount = 0;
    m_columnCount = 0;
    m_headings.clear();
    endResetModel();
}

}  // namespace platform::qt
