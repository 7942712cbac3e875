#pragma once

class QPaintDevice;
class QRect;
class QWidget;

namespace platform::qt {

// Draws a focus ring, a line in the highlight colour along the inside of rect, on surface (the
// widget or its viewport) while the widget has a focus that the keyboard gave it.
void DrawFocusRing(QWidget& widget, QPaintDevice& surface, const QRect& rect);

}  // namespace platform::qt
