#include "platform/qt/captionpeers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/qt/controlpeer.h"
#include "platform/qt/frameworkcall.h"
#include "platform/ui/groupbox.h"
#include "platform/ui/label.h"
#include "platform/ui/pushbutton.h"

namespace platform::qt {

namespace {

class GroupBoxPeer : public ControlPeer {
public:
    GroupBoxPeer(GroupBox& box, QGroupBox* frame)
        : ControlPeer(box, frame), m_box(box), m_frame(frame) {}

protected:
    void Update(Change what, int, int) override {
        if (what == Change::Settings) m_frame->setTitle(QString::fromStdString(m_box.Caption()));
    }

private:
    GroupBox& m_box;
    QPointer<QGroupBox> m_frame;
};

// A label that asks its peer to fit it again when it is shown, once the controls beside it exist.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(QWidget* parent, std::function<void()> shown)
        : QLabel(parent), m_shown(std::move(shown)) {}

protected:
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        m_shown();
    }

private:
    std::function<void()> m_shown;
};

class LabelPeer : public ControlPeer {
public:
    LabelPeer(Label& label, QLabel* text)
        : ControlPeer(label, text), m_label(label), m_text(text) {}

    // A one-line text that the platform's font makes wider than the label takes the free room
    // to its right, up to the next control beside it; the label's own bounds stay as they are.
    void FitWidth() {
        if (!m_text || m_label.MultiLine()) return;
        const int needed = m_text->sizeHint().width();
        if (needed <= m_label.Width()) return;
        m_text->resize(std::min(needed, roomToTheRight()), m_label.Height());
    }

protected:
    void Update(Change what, int, int) override {
        if (what == Change::Text) m_text->setText(QString::fromStdString(m_label.Text()));
        if (what == Change::Settings) m_text->setWordWrap(m_label.MultiLine());
        if (what != Change::Selection && what != Change::Children) FitWidth();
    }

private:
    int roomToTheRight() const {
        const QRect own(m_label.Left(), m_label.Top(), m_label.Width(), m_label.Height());
        QWidget* parent = m_text->parentWidget();
        int right = parent ? parent->width() : own.right() + 1;
        for (QWidget* other : parent ? parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                                     : QList<QWidget*>()) {
            const QRect bounds = other->geometry();
            if (other == m_text || bounds.left() <= own.left()) continue;
            if (bounds.top() > own.bottom() || bounds.bottom() < own.top()) continue;
            right = std::min(right, bounds.left());
        }
        return std::max(right - own.left(), m_label.Width());
    }

    Label& m_label;
    QPointer<QLabel> m_text;
};

class PushButtonPeer : public ControlPeer {
public:
    PushButtonPeer(PushButton& button, QPushButton* widget)
        : ControlPeer(button, widget), m_button(button), m_widget(widget) {
        const std::weak_ptr<PushButton> weak = WeakRef(button);
        QObject::connect(widget, &QPushButton::clicked, widget,
                         [weak] { CallFramework(weak, [](PushButton& b) { b.Push(); }); });
    }

protected:
    void Update(Change what, int, int) override {
        if (what != Change::Settings) return;
        m_widget->setText(QString::fromStdString(m_button.Caption()));
        m_widget->setDefault(m_button.Default());
        m_widget->setAutoDefault(false);
    }

private:
    PushButton& m_button;
    QPointer<QPushButton> m_widget;
};

}  // namespace

QWidget* CreateGroupBoxPeer(GroupBox& box, QWidget* content) {
    auto* frame = new QGroupBox(content);
    // Controls are flat children of the content: the box must stay behind the ones it frames.
    frame->lower();
    return AttachPeer<GroupBoxPeer>(box, frame);
}

QWidget* CreateLabelPeer(Label& label, QWidget* content) {
    // The label widget is made before its peer, so it reaches the peer through the control.
    auto* text = new CaptionLabel(content, [weak = WeakRef(label)] {
        if (auto held = weak.lock()) {
            if (auto* peer = dynamic_cast<LabelPeer*>(held->NativePeer())) peer->FitWidth();
        }
    });
    return AttachPeer<LabelPeer>(label, text);
}

QWidget* CreatePushButtonPeer(PushButton& button, QWidget* content) {
    return AttachPeer<PushButtonPeer>(button, new QPushButton(content));
}

}  // namespace platform::qt
