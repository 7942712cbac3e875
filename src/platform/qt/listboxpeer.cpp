#include "platform/qt/listboxpeer.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt/controlpeer.h"
#include "platform/qt/focusring.h"
#include "platform/qt/frameworkcall.h"
#include "platform/qt/listboxmodel.h"
#include "platform/ui/listbox.h"

namespace platform::qt {

namespace {

// A table view whose keyboard focus shows also when it has no current cell to mark (an empty
// list, or one that nobody has moved in yet): a focus ring along the inside of its frame.
class ListView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        DrawFocusRing(*this, *viewport(), viewport()->rect());
    }
};

class ListboxPeer : public ControlPeer {
public:
    ListboxPeer(Listbox& listbox, QTableView* view)
        : ControlPeer(listbox, view),
          m_listbox(listbox),
          m_view(view),
          m_model(new ListboxModel(listbox, view)) {
        view->setModel(m_model);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        // A list is one tab stop: Tab moves on to the next control, the arrows move in the list.
        view->setTabKeyNavigation(false);
        view->setSortingEnabled(false);
        view->verticalHeader()->hide();
        // One fixed height for every row, so the view never measures rows it does not show.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->horizontalHeader()->setSectionsMovable(false);
        view->horizontalHeader()->setHighlightSections(false);

        std::weak_ptr<Listbox> weak = WeakRef(listbox);
        m_selectionFeed = QObject::connect(
            view->selectionModel(), &QItemSelectionModel::selectionChanged, view, [this, weak] {
                if (m_showingSelection) return;
                const int row = selectedRow();
                CallFramework(weak, [row](Listbox& l) { l.SetListIndex(row); });
            });
        m_shownFeed = QObject::connect(m_model, &ListboxModel::Shown, view, [this](bool reset) {
            // A reset gives the header new sections, at the default width.
            if (reset || m_widthsDue) showColumnWidths();
            m_widthsDue = false;
            showSelection();
        });
    }

    ~ListboxPeer() override {
        QObject::disconnect(m_selectionFeed);
        QObject::disconnect(m_shownFeed);
        if (m_model) m_model->Detach();
    }

protected:
    void Update(Change what, int row, int column) override {
        if (!m_model) return;
        if (what == Change::Settings) {
            showSettings();
            m_widthsDue = true;
        }
        m_model->Follow(what, row, column);
    }

private:
    // Gives -1 when nothing is selected; single selection of whole rows leaves at most one entry
    // to read.
    int selectedRow() const {
        const QModelIndexList rows = m_view->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }

    void showSettings() {
        // A list is named after the group box that frames it, as a screen reader announces it.
        const QString parent = QString::fromStdString(m_listbox.InitialParent());
        if (auto* box =
                m_view->parentWidget()->findChild<QGroupBox*>(parent, Qt::FindDirectChildrenOnly);
            box && !parent.isEmpty()) {
            m_view->setAccessibleName(box->title());
        }
        m_view->horizontalHeader()->setVisible(m_listbox.HasHeading());
        m_view->setShowGrid(m_listbox.GridLinesVertical() == 2);
        const bool autoHide = m_listbox.BoolSetting("AutoHideScrollbars", true);
        auto policy = [autoHide](bool shown) {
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
        const int columns = m_model->columnCount();
        std::vector<int> widths(static_cast<size_t>(columns), -1);
        for (int i = 0; i < columns && i < entries.size(); ++i) {
            bool isNumber = false;
            const int width = entries.at(i).trimmed().toInt(&isNumber);
            if (isNumber && width >= 0) widths[static_cast<size_t>(i)] = width;
        }
        // Sizing one section lays out the sections after it: thousands of columns are sized
        // at once, through the default width and mode, and only the others one by one.
        const auto fixedMode =
            m_listbox.ColumnsResizable() ? QHeaderView::Interactive : QHeaderView::Fixed;
        const auto common =
            std::find_if(widths.begin(), widths.end(), [](int w) { return w >= 0; });
        header->setSectionResizeMode(fixedMode);
        if (common != widths.end()) header->setDefaultSectionSize(*common);
        for (int i = 0; i < columns; ++i) {
            const int width = widths[static_cast<size_t>(i)];
            if (width < 0) {
                header->setSectionResizeMode(i, QHeaderView::Stretch);
            } else if (width != header->sectionSize(i)) {
                header->resizeSection(i, width);
            }
        }
    }

    void showSelection() {
        QItemSelectionModel* selection = m_view->selectionModel();
        const int row = m_listbox.ListIndex();
        // The view may show the row already, where the user clicked: its current cell stays.
        if (row == selectedRow()) return;
        m_showingSelection = true;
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
    QPointer<QTableView> m_view;
    QPointer<ListboxModel> m_model;
    bool m_showingSelection = false;
    bool m_widthsDue = false;
    QMetaObject::Connection m_selectionFeed;
    QMetaObject::Connection m_shownFeed;
};

}  // namespace

QWidget* CreateListboxPeer(Listbox& listbox, QWidget* content) {
    auto* view = AttachPeer<ListboxPeer>(listbox, new ListView(content));
    // The list as it stands shows at once; later changes come in batches.
    static_cast<ListboxModel*>(view->model())->ShowChanges();
    return view;
}

}  // namespace platform::qt
