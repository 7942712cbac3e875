#pragma once

class QWidget;

namespace platform {
class GroupBox;
class Label;
class PushButton;
}  // namespace platform

namespace platform::qt {

// Makes the framed box of a group box in content, behind the controls placed before it.
QWidget* CreateGroupBoxPeer(GroupBox& box, QWidget* content);

// Makes the static text of a label in content.
QWidget* CreateLabelPeer(Label& label, QWidget* content);

// Makes a push button in content; a click pushes the button, which raises its Action.
QWidget* CreatePushButtonPeer(PushButton& button, QWidget* content);

}  // namespace platform::qt
