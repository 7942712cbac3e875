#include "platform/framework/frameworkclasses.h"

#include "platform/core/dictionary.h"
#include "platform/files/filetype.h"
#include "platform/files/folderitem.h"
#include "platform/runtime/object.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/rectcontrol.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"
#include "platform/ui/window.h"
#include "platform/xml/xmldocument.h"

namespace platform {

void RuntimeInitFrameworkClasses() {
    // Each Lookup makes its table on the first call only, so a second run changes nothing.
    ObjectClass();
    Application::Lookup();
    Window::Lookup();
    RuntimeWindows();
    RectControl::Lookup();
    Label::Lookup();
    GroupBox::Lookup();
    PushButton::Lookup();
    TextField::Lookup();
    Listbox::Lookup();
    MenuItem::Lookup();
    MenuBar::Lookup();
    QuitMenuItem::Lookup();
    FolderItemDialog::Lookup();
    OpenDialog::Lookup();
    SelectFolderDialog::Lookup();
    FolderItem::Lookup();
    FileType::Lookup();
    Dictionary::Lookup();
    // The plug-ins' classes get their tables now; their functions are bound at start-up.
    SegmentedControlItem::Lookup();
    SegmentedControlItemProxy::Lookup();
    SegmentedControl::Lookup();
    XmlDocumentClass();
}

}  // namespace platform
