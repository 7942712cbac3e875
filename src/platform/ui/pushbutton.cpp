/*
 * Declares the push button's class table and keeps its state. A property list reaches the same
 * public setters that code calls; each stores its value and then notifies the peer, which reads it
 * back. Push takes the other direction and raises Action to the handler.
 */
#include "platform/ui/pushbutton.h"

#include <memory>

namespace platform {

namespace {

std::vector<PropertyDecl> PushButtonProperties() {
    using T = PropertyType;
    // Builds a Boolean property from a setter's member pointer. The inner lambda copies that
    // pointer, since it is called long after this function has returned.
    auto flag = [](std::string name, void (PushButton::*set)(bool)) {
        return DeclareProperty<PushButton>(
            std::move(name), T::Boolean,
            [set](PushButton& b, const Variant& v) { (b.*set)(v.BooleanValue()); });
    };
    return JoinProperties({
        {
            StoredProperty("TabStop", T::Boolean),
            DeclareProperty<PushButton>(
                "Caption", T::String,
                [](PushButton& b, const Variant& v) { b.SetCaption(v.StringValue()); }),
            flag("Default", &PushButton::SetDefault),
            flag("Cancel", &PushButton::SetCancel),
            DeclareProperty<PushButton>("ButtonStyle", T::Enumeration,
                                        [](PushButton& b, const Variant& v) {
                                            // The list carries the style as a plain integer, so 2
                                            // arrives here and becomes Rounded.
                                            b.SetButtonStyle(
                                                static_cast<ButtonStyle>(v.IntegerValue()));
                                        }),
        },
        FontProperties(),
    });
}

}  // namespace

const ClassTable& PushButton::Lookup() {
    // The static makes registration happen once, on the first call; naming the base through its
    // Lookup registers RectControl first.
    static const ClassTable& table = RuntimeNewClass({
        .name = "PushButton",
        .base = &RectControl::Lookup(),
        .events = {"Action"},
        .properties = PushButtonProperties(),
        .factory = [] { return std::make_shared<PushButton>(); },
    });
    return table;
}

void PushButton::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    Notify(Change::Settings);
}

void PushButton::SetDefault(bool on) {
    m_default = on;
    Notify(Change::Settings);
}

void PushButton::SetCancel(bool on) {
    m_cancel = on;
    Notify(Change::Settings);
}

void PushButton::SetButtonStyle(platform::ButtonStyle style) {
    m_buttonStyle = style;
    Notify(Change::Settings);
}

void PushButton::SetTextUnit(FontUnits unit) {
    m_textUnit = unit;
    Notify(Change::Settings);
}

// shared_from_this needs the button to be owned by a shared_ptr already.
void PushButton::Push() { RaiseEvent(kActionEvent, {Variant(shared_from_this())}); }

}  // namespace platform
