/*
 * Picks the native widget for a control by its run-time class and hands control and content to
 * that class's own creating function, which builds the widget and attaches the peer. The casts are
 * tried in sequence and the first that succeeds decides, so a class derived from another one
 * tested here has to be tested before it.
 */
#include "platform/qt/controlpeers.h"

#include "platform/qt/captionpeers.h"
#include "platform/qt/listboxpeer.h"
#include "platform/qt/segmentedpeer.h"
#include "platform/qt/textfieldpeer.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/pushbutton.h"
#include "platform/ui/segmentedcontrol.h"
#include "platform/ui/textfield.h"

namespace platform::qt {

QWidget* CreateControlPeer(RectControl& control, QWidget* content) {
    if (auto* listbox = dynamic_cast<Listbox*>(&control))
        return CreateListboxPeer(*listbox, content);
    if (auto* segmented = dynamic_cast<SegmentedControl*>(&control)) {
        return CreateSegmentedControlPeer(*segmented, content);
    }
    if (auto* field = dynamic_cast<TextField*>(&control))
        return CreateTextFieldPeer(*field, content);
    if (auto* label = dynamic_cast<Label*>(&control)) return CreateLabelPeer(*label, content);
    if (auto* box = dynamic_cast<GroupBox*>(&control)) return CreateGroupBoxPeer(*box, content);
    if (auto* button = dynamic_cast<PushButton*>(&control))
        return CreatePushButtonPeer(*button, content);
    // No cast matched, so the control gets no peer here and the caller must be ready for the null.
    return nullptr;
}

}  // namespace platform::qt
