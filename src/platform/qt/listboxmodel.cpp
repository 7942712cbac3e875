#include "platform/qt/listboxmodel.h"

#include <QChar>
#include <QString>
#include <QTextDocument>
#include <algorithm>

namespace platform::qt {

namespace {

// More than the widest column shows of the narrowest characters; a longer text is cut here
// before it is laid out, so a cell of megabytes draws as fast as a short one.
constexpr int kShownCharacters = 2048;
// A tooltip that fills a screen says all that a tooltip can.
constexpr int kTipCharacters = 10000;

bool BreaksTheLine(QChar c) {
    switch (c.unicode()) {
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x85:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString OneLineStart(std::string_view text, int characters, bool oneLine) {
    // A UTF-8 sequence of up to three bytes is one UTF-16 unit, one of four bytes two.
    const size_t bytes = std::min(text.size(), static_cast<size_t>(characters) * 3);
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes));
    const bool cut = bytes < text.size() || shown.size() > characters;
    if (shown.size() > characters) {
        shown.truncate(shown.at(characters - 1).isHighSurrogate() ? characters - 1 : characters);
    }
    if (oneLine) {
        for (QChar& c : shown) {
            if (BreaksTheLine(c)) c = u' ';
        }
    }
    if (cut) shown += QChar(0x2026);
    return shown;
}

namespace {

// The headings of a heading line as the header shows them: each cut as a cell is, since an
// element name of megabytes would be laid out at every repaint of the header.
QStringList ShownHeadings(std::string_view line) {
    QStringList headings;
    for (;;) {
        const size_t tab = line.find('\t');
        headings.append(OneLineStart(line.substr(0, tab), kShownCharacters));
        if (tab == std::string_view::npos) return headings;
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

ListboxModel::ListboxModel(const Listbox& listbox, QObject* parent)
    : QAbstractTableModel(parent),
      m_listbox(&listbox),
      m_rowCount(listbox.ListCount()),
      m_columnCount(listbox.ColumnCount()),
      m_headings(ShownHeadings(listbox.InitialValue())) {}

int ListboxModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for rows beneath a cell, and a table has none.
    return parent.isValid() ? 0 : m_rowCount;
}

int ListboxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant ListboxModel::data(const QModelIndex& index, int role) const {
    if (!m_listbox || !index.isValid()) return {};
    const std::string& text = m_listbox->CellText(index.row(), index.column());
    switch (role) {
        case Qt::DisplayRole:
            return OneLineStart(text, kShownCharacters);
        case Qt::ToolTipRole:
            if (text.empty()) return {};
            return Qt::convertFromPlainText(OneLineStart(text, kTipCharacters, false));
        case Qt::AccessibleTextRole:
            return QString::fromStdString(text);
        default:
            return {};
    }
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
        case Change::Columns:
            m_resetDue = true;
            break;
        case Change::Cell:
            if (row < m_rowCount && column < m_columnCount) {
                m_changedCells = m_changedCells.united(QRect(column, row, 1, 1));
            }
            break;
        default:
            break;
    }
    if (m_shownDue) return;
    m_shownDue = true;
    QMetaObject::invokeMethod(this, &ListboxModel::ShowChanges, Qt::QueuedConnection);
}

void ListboxModel::ShowChanges() {
    if (!m_shownDue || !m_listbox) return;
    m_shownDue = false;
    const bool reset = m_resetDue;
    if (reset) {
        beginResetModel();
        m_rowCount = m_listbox->ListCount();
        m_columnCount = m_listbox->ColumnCount();
        m_headings = ShownHeadings(m_listbox->InitialValue());
        endResetModel();
    } else {
        if (!m_changedCells.isEmpty()) {
            emit dataChanged(index(m_changedCells.top(), m_changedCells.left()),
                             index(m_changedCells.bottom(), m_changedCells.right()));
        }
        if (m_listbox->ListCount() > m_rowCount) {
            beginInsertRows({}, m_rowCount, m_listbox->ListCount() - 1);
            m_rowCount = m_listbox->ListCount();
            endInsertRows();
        }
    }
    m_resetDue = false;
    m_changedCells = QRect();
    emit Shown(reset);
}

void ListboxModel::Detach() {
    m_listbox = nullptr;
    m_shownDue = false;
    beginResetModel();
    m_rowCount = 0;
    m_columnCount = 0;
    m_headings.clear();
    endResetModel();
}

}  // namespace platform::qt
