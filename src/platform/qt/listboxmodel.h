#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "platform/ui/listbox.h"
#include "platform/ui/peer.h"

namespace platform::qt {

// A table model that reads a list box's rows, cells and headings in place: nothing is copied per
// row, so a view over ten thousand rows costs only its visible cells. Shows ColumnCount columns;
// cells written beyond them stay in the list box and are not shown.
class ListboxModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ListboxModel(const Listbox& listbox, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Follows one change of the list box, as its peer hears of it. RowsRemoved takes the rows
    // afresh, whatever they are now.
    void Follow(Change what, int row, int column);
    // Forgets the list box, which is going away; the model is empty from then on.
    void Detach();

private:
    void followColumns();

    const Listbox* m_listbox;
    // What the attached views have been told; the list box itself is already ahead of them when
    // a change is reported.
    int m_rowCount = 0;
    int m_columnCount = 0;
    QStringList m_headings;
};

}  // namespace platform::qt
