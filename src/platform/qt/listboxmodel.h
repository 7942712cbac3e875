#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QStringList>
#include <string>
#include <string_view>

#include "platform/ui/listbox.h"
#include "platform/ui/peer.h"

namespace platform::qt {

// The start of text as shown: at most `characters` UTF-16 units, then an ellipsis when the text
// goes on; with oneLine, line breaks and tabs become spaces.
QString OneLineStart(std::string_view text, int characters, bool oneLine = true);

// A table model that reads a list box's rows, cells and headings in place: nothing is copied per
// row, so a view over ten thousand rows costs only its visible cells. Shows ColumnCount columns;
// cells written beyond them stay in the list box and are not shown. A cell shows on one line
// and its start only, with the whole text in its tooltip; its accessible text is the cell's text.
// A heading shows its start as a cell does.
class ListboxModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ListboxModel(const Listbox& listbox, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Notes one change of the list box, as its peer hears of it; the views see the changes of
    // one batch together, when control returns to the event loop (or at ShowChanges), and
    // Shown follows. Rows removed or columns changed reset the model, else appended rows are
    // inserted and changed cells announced at once.
    void Follow(Change what, int row, int column);
    // Brings the views up to the list box now; nothing when no change is pending.
    void ShowChanges();
    // Forgets the list box, which is going away; the model is empty from then on.
    void Detach();

signals:
    // The views have been brought up to the list box; `reset` when they were reset.
    void Shown(bool reset);

private:
    const Listbox* m_listbox;
    // What the attached views have been told; the list box itself is ahead of them until the
    // pending changes are shown.
    int m_rowCount = 0;
    int m_columnCount = 0;
    QStringList m_headings;
    bool m_shownDue = false;
    bool m_resetDue = false;
    QRect m_changedCells;  // columns across, rows down, of the rows and columns already told
};

}  // namespace platform::qt
