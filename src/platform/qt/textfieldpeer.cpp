#include "platform/qt/textfieldpeer.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <memory>

#include "platform/qt/controlpeer.h"
#include "platform/qt/frameworkcall.h"
#include "platform/ui/textfield.h"

namespace platform::qt {

namespace {

// Refuses input longer than a number of characters. QLineEdit's own maxLength counts UTF-16
// units, so a character outside the BMP would count twice there.
class CharacterLimit : public QValidator {
public:
    using QValidator::QValidator;
    void SetLimit(int limit) { m_limit = limit; }
    State validate(QString& input, int&) const override {
        if (m_limit > 0 && input.toUcs4().size() > m_limit) return Invalid;
        return Acceptable;
    }

private:
    int m_limit = 0;
};

// A line edit that keeps its selection while the menu bar holds the keyboard (Alt and an access
// key), so that Edit, Cut, Copy and Delete still find the text the user selected. QLineEdit
// drops the selection on any focus loss other than to a popup.
class FieldEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        if (event->reason() == Qt::MenuBarFocusReason) {
            QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QLineEdit::focusOutEvent(&toMenu);
        } else {
            QLineEdit::focusOutEvent(event);
        }
    }
};

class TextFieldPeer : public ControlPeer {
public:
    TextFieldPeer(TextField& field, QLineEdit* edit)
        : ControlPeer(field, edit),
          m_field(field),
          m_edit(edit),
          m_limit(new CharacterLimit(edit)) {
        edit->setValidator(m_limit);
        const std::weak_ptr<TextField> weak = WeakRef(field);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [weak](const QString& text) {
            CallFramework(weak, [&text](TextField& f) { f.SetText(text.toStdString()); });
        });
    }

protected:
    void Update(Change what, int, int) override {
        if (what == Change::Text) {
            const QString text = QString::fromStdString(m_field.Text());
            if (m_edit->text() != text) m_edit->setText(text);
        } else if (what == Change::Settings) {
            m_limit->SetLimit(m_field.LimitText());
            m_edit->setReadOnly(m_field.BoolSetting("ReadOnly"));
            m_edit->setFrame(m_field.BoolSetting("Border", true));
            m_edit->setAlignment(alignment(m_field.IntegerSetting("Alignment")));
        }
    }

private:
    // 0 the default, 1 left, 2 centre, 3 right.
    static Qt::Alignment alignment(int32_t value) {
        switch (value) {
            case 2:
                return Qt::AlignHCenter | Qt::AlignVCenter;
            case 3:
                return Qt::AlignRight | Qt::AlignVCenter;
            default:
                return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

    TextField& m_field;
    QPointer<QLineEdit> m_edit;
    QPointer<CharacterLimit> m_limit;
};

}  // namespace

QWidget* CreateTextFieldPeer(TextField& field, QWidget* content) {
    return AttachPeer<TextFieldPeer>(field, new FieldEdit(content));
}

}  // namespace platform::qt
