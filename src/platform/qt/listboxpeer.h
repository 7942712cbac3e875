#pragma once

class QWidget;

namespace platform {
class Listbox;
}

namespace platform::qt {

// Makes the view of listbox in content (a table view over a ListboxModel) and attaches its peer.
// A row selected in the view becomes the list box's ListIndex, which raises Change.
QWidget* CreateListboxPeer(Listbox& listbox, QWidget* content);

}  // namespace platform::qt
