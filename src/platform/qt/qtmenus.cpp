/*
 * Builds Qt menus from the framework's menu tree and brings a chosen action back to its item.
 * FillMenuBar makes one menu for each top-level entry, and FillMenu descends from there, turning
 * items into separators, submenus or actions. Captions and shortcuts are read once, while filling,
 * so the actions made here do not follow later changes to them.
 */
#include "platform/qt/qtmenus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "platform/qt/frameworkcall.h"
#include "platform/ui/menuitem.h"

namespace platform::qt {

namespace {

QString Caption(const MenuItem& item) { return QString::fromStdString(item.Text()); }

// The framework's default for the standard Edit commands: they work on the focused field.
void StandardEditCommand(const std::string& name) {
    // Null when nothing has the focus or the focused widget is no line edit; the command then does
    // nothing.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field) return;
    if (name == "EditUndo")
        field->undo();
    else if (name == "EditCut")
        field->cut();
    else if (name == "EditCopy")
        field->copy();
    else if (name == "EditPaste")
        field->paste();
    else if (name == "EditClear")
        field->del();
    else if (name == "EditSelectAll")
        field->selectAll();
}

void FillMenu(QMenu& menu, MenuItem& parent) {
    for (int32_t i = 0; i < parent.Count(); ++i) {
        auto item = parent.Item(i);
        if (!item) continue;
        if (item->Text() == "-") {
            menu.addSeparator();
        } else if (item->Count() > 0) {
            FillMenu(*menu.addMenu(Caption(*item)), *item);
        } else {
            QAction* action = menu.addAction(Caption(*item));
            action->setShortcut(ShortcutFor(item->KeyboardShortcut()));
            // Held weakly, so the action neither keeps the item alive nor calls it once it has
            // gone.
            std::weak_ptr<MenuItem> chosen = item;
            QObject::connect(action, &QAction::triggered, action, [chosen] {
                CallFramework(chosen, [](MenuItem& m) {
                    if (!m.Choose()) StandardEditCommand(m.Name());
                });
            });
        }
    }
}

}  // namespace

void FillMenuBar(QMenuBar& bar, MenuBar& menus) {
    for (int32_t i = 0; i < menus.Count(); ++i) {
        auto menu = menus.Item(i);
        if (menu) FillMenu(*bar.addMenu(Caption(*menu)), *menu);
    }
}

QKeySequence ShortcutFor(const std::string& shortcut) {
    QString text = QString::fromStdString(shortcut);
    // Qt's portable text calls this key Ctrl, so "Cmd+S" is parsed as "Ctrl+S".
    text.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    return QKeySequence(text, QKeySequence::PortableText);
}

}  // namespace platform::qt
