#include "platform/ui/groupbox.h"

#include <memory>

#include "platform/ui/propertydecls.h"

namespace platform {

const ClassTable& GroupBox::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "GroupBox",
        .base = &RectControl::Lookup(),
        .properties = JoinProperties({
            {MemberProperty("Caption", &GroupBox::SetCaption)},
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

}  // namespace platform
