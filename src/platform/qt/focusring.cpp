#include "platform/qt/focusring.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace platform::qt {

void DrawFocusRing(QWidget& widget, QPaintDevice& surface, const QRect& rect) {
    if (!widget.hasFocus()) return;
    QStyleOptionFocusRect ring;
    ring.initFrom(&widget);
    ring.rect = rect;
    QPainter painter(&surface);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, &widget);
}

}  // namespace platform::qt
