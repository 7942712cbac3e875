/*
 * Holds a label's text, wrapping flag and text unit, and declares the properties a property list
 * may set. Text and MultiLine are routed through the setters, which store the value and then
 * notify; the other properties listed by name here are declared with StoredProperty and have no
 * setter in this class.
 */
#include "platform/ui/label.h"

#include <memory>

namespace platform {

namespace {

std::vector<PropertyDecl> LabelProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            DeclareProperty<Label>("Text", T::String,
                                   [](Label& l, const Variant& v) { l.SetText(v.StringValue()); }),
            StoredProperty("TextAlign", T::Integer),
            StoredProperty("TextColor", T::Color),
            DeclareProperty<Label>(
                "MultiLine", T::Boolean,
                [](Label& l, const Variant& v) { l.SetMultiLine(v.BooleanValue()); }),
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

void Label::SetTextUnit(FontUnits unit) {
    m_textUnit = unit;
    Notify(Change::Settings);
}

}  // namespace platform
