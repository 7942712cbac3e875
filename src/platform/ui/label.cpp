#include "platform/ui/label.h"

#include <memory>

#include "platform/ui/propertydecls.h"

namespace platform {

namespace {

std::vector<PropertyDecl> LabelProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            MemberProperty("Text", &Label::SetText),
            StoredProperty("TextAlign", T::Integer),
            StoredProperty("TextColor", T::Color),
            MemberProperty("MultiLine", &Label::SetMultiLine),
            StoredProperty("Selectable", T::Boolean),
            StoredProperty("Transparent", T::Boolean),
        },
        FontProperties(),
        DataBindingProperties(),
    });
}

}  // namespace

const ClassTable& Label::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "Label",
        .base = &RectControl::Lookup(),
        .properties = LabelProperties(),
        .factory = [] { return std::make_shared<Label>(); },
    });
    return table;
}

void Label::SetText(std::string text) {
    m_text = std::move(text);
    // Text has its own change kind, apart from the Settings used by the other setters; it is sent
    // even when the new text equals the old.
    Notify(Change::Text);
}

void Label::SetMultiLine(bool on) {
    m_multiLine = on;
    Notify(Change::Settings);
}

}  // namespace platform
