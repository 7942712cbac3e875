#pragma once

class QPaintDevice;
class QRect;
class QWidget;

namespace platform::qt {

// Draws the style's focus ring for widget at rect on surface (the widget or its viewport) while
// the widget has the keyboard focus; the style draws nothing for a focus the mouse gave.
void DrawFocusRing(QWidget& widget, QPaintDevice& surface, const QRect& rect);

}  // namespace platform::qt
