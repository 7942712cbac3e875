#pragma once

#include <QKeySequence>
#include <string>

class QMenuBar;

namespace platform {
class MenuBar;
}

namespace platform::qt {

// Fills bar with the menus of menus, in order: captions keep their '&' access keys, an item
// whose text is "-" is a separator, and choosing an item calls its Choose(). An item that does
// not handle the choice itself and is one of the standard Edit commands (EditUndo, EditCut,
// EditCopy, EditPaste, EditClear, EditSelectAll) acts on the focused line edit.
void FillMenuBar(QMenuBar& bar, MenuBar& menus);

// The key sequence of a shortcut text: "Cmd" is the platform's command key (Ctrl on Linux);
// the empty text gives none.
QKeySequence ShortcutFor(const std::string& shortcut);

}  // namespace platform::qt
