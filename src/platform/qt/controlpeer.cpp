/*
 * Carries a control's state to its Qt widget: Changed applies bounds, Enabled and Visible itself,
 * then passes the change to the subclass's Update.
 */
#include "platform/qt/controlpeer.h"

#include <QString>

namespace platform::qt {

ControlPeer::ControlPeer(RectControl& control, QWidget* widget)
    : m_control(control), m_widget(widget) {
    widget->setObjectName(QString::fromStdString(control.Name()));
}

void ControlPeer::Changed(Change what, int row, int column) {
    // The content widget may have deleted the widget already, which leaves this QPointer null.
    if (!m_widget) return;
    switch (what) {
        case Change::Bounds:
            m_widget->setGeometry(m_control.Left(), m_control.Top(), m_control.Width(),
                                  m_control.Height());
            break;
        case Change::Settings:
            m_widget->setEnabled(m_control.Enabled());
            m_widget->setVisible(m_control.Visible());
            break;
        default:
            break;
    }
    // Runs last, so that a label can widen the geometry just set.
    Update(what, row, column);
}

void ControlPeer::ShowState() {
    for (Change what : {Change::Bounds, Change::Settings, Change::Text, Change::Columns,
                        Change::RowsRemoved, Change::Selection, Change::Children}) {
        Changed(what, -1, -1);
    }
}

}  // namespace platform::qt
