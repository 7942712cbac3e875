#include "platform/qt/focusring.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QWidget>

namespace platform::qt {

void DrawFocusRing(QWidget& widget, QPaintDevice& surface, const QRect& rect) {
    // As the platform style does, a focus given by the mouse is not marked.
    if (!widget.hasFocus() || !widget.window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QPainter painter(&surface);
    painter.setPen(QPen(widget.palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
}

}  // namespace platform::qt
