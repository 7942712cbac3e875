/*
 * Shows a list box in a QTableView: changes of the list box go to the model and then to the view's
 * settings, columns and selection, and a row the user selects goes back as ListIndex. Update lets
 * the model follow first, because widths and selection are applied to the columns and rows the
 * model has announced. m_showingSelection keeps the two directions apart, so that a selection
 * taken from the list box is not sent back to it.
 */
#include "platform/qt/listboxpeer.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <memory>

#include "platform/qt/controlpeer.h"
#include "platform/qt/frameworkcall.h"
#include "platform/qt/listboxmodel.h"
#include "platform/ui/listbox.h"

namespace platform::qt {

namespace {

class ListboxPeer : public ControlPeer {
public:
    ListboxPeer(Listbox& listbox, QTableView* view)
        : ControlPeer(listbox, view),
          m_listbox(listbox),
          m_view(view),
          m_model(new ListboxModel(listbox, view)) {
        // Has to come before the connection below: setModel gives the view the selection model
        // whose signal is used there.
        view->setModel(m_model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        view->setSortingEnabled(false);
        view->verticalHeader()->hide();
        // One fixed height for every row, so the view never measures rows it does not show.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // A font 14 pixels high gives rows of 20.
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->horizontalHeader()->setSectionsMovable(false);
        view->horizontalHeader()->setHighlightSections(false);

        // Held weakly, so a selection made after the list box has gone reaches nothing. The
        // captured this is covered by the destructor, which cuts the connection.
        std::weak_ptr<Listbox> weak = WeakRef(listbox);
        m_selectionFeed = QObject::connect(
            view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this, weak] {
                if (m_showingSelection) return;
                const int row = selectedRow();
                CallFramework(weak, [row](Listbox& l) { l.SetListIndex(row); });
            });
    }

    ~ListboxPeer() override {
        // The view belongs to the content widget and may live on, so its signal must no longer
        // reach this peer and its model must let go of the list box.
        QObject::disconnect(m_selectionFeed);
        if (m_model) m_model->Detach();
    }

protected:
    void Update(Change what, int row, int column) override {
        if (!m_model) return;
        m_model->Follow(what, row, column);
        switch (what) {
            case Change::Settings:
                showSettings();
                // Applied again with the settings because the columns' resize mode depends on
                // ColumnsResizable.
                showColumnWidths();
                break;
            case Change::Columns:
                showColumnWidths();
                break;
            case Change::Selection:
                showSelection();
                break;
            default:
                break;
        }
    }

private:
    // Gives -1 when nothing is selected; single selection of whole rows leaves at most one entry
    // to read.
    int selectedRow() const {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    void showSettings() {
        m_view->horizontalHeader()->setVisible(m_listbox.HasHeading());
        // The value 2 alone shows the grid, and QTableView then draws its lines in both
        // directions.
        m_view->setShowGrid(m_listbox.GridLinesVertical() == 2);
        const bool autoHide = m_listbox.BoolSetting("AutoHideScrollbars", true);
        auto policy = [autoHide](bool shown) {
            // A bar that is turned off stays off whatever AutoHideScrollbars says; that setting
            // only chooses between "as needed" and "always on".
            if (!shown) return Qt::ScrollBarAlwaysOff;
            return autoHide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
        };
        m_view->setHorizontalScrollBarPolicy(
            policy(m_listbox.BoolSetting("ScrollBarHorizontal", true)));
        m_view->setVerticalScrollBarPolicy(
            policy(m_listbox.BoolSetting("ScrollBarVertical", true)));
    }

    // Each entry of the widths text sizes one column: a number is a fixed width in pixels, "*"
    // (or a missing entry) shares what is left of the view.
    void showColumnWidths() {
        QHeaderView* header = m_view->horizontalHeader();
        const QStringList entries =
            QString::fromStdString(m_listbox.ColumnWidths()).split(QChar(u','));
        const auto fixedMode =
            m_listbox.ColumnsResizable() ? QHeaderView::Interactive : QHeaderView::Fixed;
        for (int i = 0; i < m_model->columnCount(); ++i) {
            bool isNumber = false;
            // With the widths "80,*" and three columns, column 0 gets 80 pixels and columns 1 and
            // 2 share the rest: toInt fails on "*", and the missing third entry leaves isNumber
            // false. A negative number stretches its column too.
            const int width = i < entries.size() ? entries.at(i).trimmed().toInt(&isNumber) : 0;
            if (isNumber && width >= 0) {
                header->setSectionResizeMode(i, fixedMode);
                header->resizeSection(i, width);
            } else {
                header->setSectionResizeMode(i, QHeaderView::Stretch);
            }
        }
    }

    void showSelection() {
        // selectionChanged is emitted during the calls below; the flag makes its handler return
        // instead of writing the row back to ListIndex.
        m_showingSelection = true;
        QItemSelectionModel* selection = m_view->selectionModel();
        const int row = m_listbox.ListIndex();
        // An index outside the announced rows, -1 among them, clears the selection.
        if (row < 0 || row >= m_model->rowCount()) {
            selection->clearSelection();
        } else {
            const QModelIndex cell = m_model->index(row, 0);
            selection->setCurrentIndex(
                cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        m_showingSelection = false;
    }

    Listbox& m_listbox;
    // Guarded pointers, since the content widget may delete the view, and the model as the view's
    // child, before this peer goes.
    QPointer<QTableView> m_view;
    QPointer<ListboxModel> m_model;
    bool m_showingSelection = false;
    QMetaObject::Connection m_selectionFeed;
};

}  // namespace

QWidget* CreateListboxPeer(Listbox& listbox, QWidget* content) {
    return AttachPeer<ListboxPeer>(listbox, new QTableView(content));
}

}  // namespace platform::qt
