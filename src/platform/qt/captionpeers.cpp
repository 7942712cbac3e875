/*
 * Connects group boxes, labels and push buttons to their Qt widgets. State flows from control to
 * widget: ControlPeer::Changed applies what widgets have in common, then calls Update, where each
 * peer copies its own texts and settings. The button also sends an event back, from click to Push.
 * The create functions give the new widget to content as its Qt parent and leave the pairing to
 * AttachPeer.
 */
#include "platform/qt/captionpeers.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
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
        // Changed returns early once the base's widget pointer is null, so Update uses the frame
        // without a test.
        if (what == Change::Settings) m_frame->setTitle(QString::fromStdString(m_box.Caption()));
    }

private:
    GroupBox& m_box;
    QPointer<QGroupBox> m_frame;
};

class LabelPeer : public ControlPeer {
public:
    LabelPeer(Label& label, QLabel* text)
        : ControlPeer(label, text), m_label(label), m_text(text) {}

protected:
    void Update(Change what, int, int) override {
        // Text and wrapping arrive as separate changes; ShowState sends both.
        if (what == Change::Text) m_text->setText(QString::fromStdString(m_label.Text()));
        if (what == Change::Settings) m_text->setWordWrap(m_label.MultiLine());
    }

private:
    Label& m_label;
    QPointer<QLabel> m_text;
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
    return AttachPeer<LabelPeer>(label, new QLabel(content));
}

QWidget* CreatePushButtonPeer(PushButton& button, QWidget* content) {
    return AttachPeer<PushButtonPeer>(button, new QPushButton(content));
}

}  // namespace platform::qt
