#include "platform/ui/pushbutton.h"

#include <memory>

#include "platform/ui/propertydecls.h"

namespace platform {

namespace {

std::vector<PropertyDecl> PushButtonProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            StoredProperty("TabStop", T::Boolean),
            MemberProperty("Caption", &PushButton::SetCaption),
            MemberProperty("Default", &PushButton::SetDefault),
            MemberProperty("Cancel", &PushButton::SetCancel),
            DeclareProperty<PushButton>("ButtonStyle", T::Enumeration,
                                        [](PushButton& b, const Variant& v) {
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

void PushButton::Push() { RaiseEvent(kOwnEvent, {Variant(shared_from_this())}); }

}  // namespace platform
