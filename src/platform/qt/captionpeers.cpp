#include "platform/qt/captionpeers.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/qt/controlpeer.h"
#include "platform/qt/focusring.h"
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
        // Changed returns early once the base's widget pointer is null, so Update uses the frame
        // without a test.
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
    // A text field beside the label is the one it names, for the keyboard and a screen reader.
    void FitBeside() {
        if (!m_text || m_label.MultiLine()) return;
        QWidget* beside = besideRight();
        auto* field = qobject_cast<QLineEdit*>(beside);
        if (m_text->buddy() != field) {
            m_text->setBuddy(field);
            showText();
        }
        const int room = (beside ? beside->x() : m_text->parentWidget()->width()) - m_label.Left();
        const int width = std::clamp(m_text->sizeHint().width(), m_label.Width(),
                                     std::max(room, m_label.Width()));
        m_text->resize(width, m_label.Height());
    }

protected:
    void Update(Change what, int, int) override {
        if (what == Change::Text) showText();
        if (what == Change::Settings) m_text->setWordWrap(m_label.MultiLine());
        if (what != Change::Selection && what != Change::Children) FitBeside();
    }

private:
    // With a buddy, QLabel reads '&' as an access key: the text is shown as written.
    void showText() {
        QString text = QString::fromStdString(m_label.Text());
        if (m_text->buddy()) text.replace(u'&', QLatin1String("&&"));
        m_text->setText(text);
    }

    // The nearest control that begins to the right of the label and shares a line with it.
    QWidget* besideRight() const {
        const QRect own(m_label.Left(), m_label.Top(), m_label.Width(), m_label.Height());
        QWidget* nearest = nullptr;
        for (QWidget* other :
             m_text->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect bounds = other->geometry();
            if (other == m_text || bounds.left() <= own.left()) continue;
            if (bounds.top() > own.bottom() || bounds.bottom() < own.top()) continue;
            if (!nearest || bounds.left() < nearest->x()) nearest = other;
        }
        return nearest;
    }

    Label& m_label;
    QPointer<QLabel> m_text;
};

// A push button whose keyboard focus always shows: the platform style may draw a focused button
// as it draws the default button, so the focus gets its own ring inside the frame.
class FocusButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        QStyleOptionButton button;
        initStyleOption(&button);
        // Inside the frame, where the style's own outline does not reach.
        DrawFocusRing(*this, *this,
                      style()
                          ->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this)
                          .adjusted(2, 2, -2, -2));
    }
};

class PushButtonPeer : public ControlPeer {
public:
    PushButtonPeer(PushButton& button, QPushButton* widget)
        : ControlPeer(button, widget), m_button(button), m_widget(widget) {
        // The connection lasts as long as the widget, so capturing a strong reference would keep
        // the button alive that long too.
        const std::weak_ptr<PushButton> weak = WeakRef(button);
        QObject::connect(widget, &QPushButton::clicked, widget,
                         [weak] { CallFramework(weak, [](PushButton& b) { b.Push(); }); });
    }

protected:
    void Update(Change what, int, int) override {
        if (what != Change::Settings) return;
        m_widget->setText(QString::fromStdString(m_button.Caption()));
        m_widget->setDefault(m_button.Default());
        // Qt turns auto-default on for buttons in a dialog, which would let a focused button take
        // over the default role from the one chosen by Default().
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
            if (auto* peer = dynamic_cast<LabelPeer*>(held->NativePeer())) peer->FitBeside();
        }
    });
    return AttachPeer<LabelPeer>(label, text);
}

QWidget* CreatePushButtonPeer(PushButton& button, QWidget* content) {
    return AttachPeer<PushButtonPeer>(button, new FocusButton(content));
}

}  // namespace platform::qt
