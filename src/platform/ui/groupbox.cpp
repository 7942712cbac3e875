/*
 * Holds the caption and text unit of a group box and registers its class table, whose Caption
 * property goes through the same setter as code does.
 */
#include "platform/ui/groupbox.h"

#include <memory>

namespace platform {

const ClassTable& GroupBox::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "GroupBox",
        .base = &RectControl::Lookup(),
        .properties = JoinProperties({
            {DeclareProperty<GroupBox>(
                "Caption", PropertyType::String,
                [](GroupBox& g, const Variant& v) { g.SetCaption(v.StringValue()); })},
            FontProperties(),
        }),
        .factory = [] { return std::make_shared<GroupBox>(); },
    });
    return table;
}

void GroupBox::SetCaption(std::string caption) {
    m_caption = std::move(caption);
    // The new value is stored before Notify, so whoever reacts to the change reads the current
    // caption.
    Notify(Change::Settings);
}

void GroupBox::SetTextUnit(FontUnits unit) {
    m_textUnit = unit;
    Notify(Change::Settings);
}

}  // namespace platform
