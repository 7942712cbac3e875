#pragma once

class QWidget;

namespace platform {
class TextField;
}

namespace platform::qt {

// Makes the line edit of a text field in content. What the user types becomes the field's text;
// beyond LimitText characters (code points) the line edit refuses input.
QWidget* CreateTextFieldPeer(TextField& field, QWidget* content);

}  // namespace platform::qt
