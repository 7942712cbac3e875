/*
 * Holds the text of a field and keeps it within LimitText, whichever of the two is set first:
 * SetText cuts on the way in, and SetLimitText cuts what is already there. The other properties
 * declared here only land in the settings store.
 */
#include "platform/ui/textfield.h"

#include <memory>

#include "platform/text/text.h"
#include "platform/ui/propertydecls.h"

namespace platform {

namespace {

std::vector<PropertyDecl> TextFieldProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            StoredProperty("TabStop", T::Boolean),
            StoredProperty("Border", T::Boolean),
            StoredProperty("Password", T::Boolean),
            StoredProperty("UseFocusRing", T::Boolean),
            StoredProperty("TextColor", T::Color),
            StoredProperty("BackColor", T::Color),
            StoredProperty("Format", T::String),
            StoredProperty("CueText", T::String),
            MemberProperty("Text", &TextField::SetText),
            StoredProperty("Mask", T::String),
            StoredProperty("ReadOnly", T::Boolean),
            MemberProperty("LimitText", &TextField::SetLimitText),
            StoredProperty("AcceptTabs", T::Boolean),
            StoredProperty("Alignment", T::Integer),
            StoredProperty("AutomaticallyCheckSpelling", T::Boolean),
        },
        FontProperties(),
        DataBindingProperties(),
    });
}

}  // namespace

const ClassTable& TextField::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "TextField",
        .base = &RectControl::Lookup(),
        .properties = TextFieldProperties(),
        .factory = [] { return std::make_shared<TextField>(); },
    });
    return table;
}

void TextField::SetText(std::string text) {
    // The platform:: prefix is needed, since plain Left would find RectControl::Left, the position
    // getter. With a limit of 3, "hello" is kept as "hel".
    m_text = m_limitText > 0 ? platform::Left(text, m_limitText) : std::move(text);
    Notify(Change::Text);
}

void TextField::SetLimitText(int32_t limit) {
    m_limitText = limit;
    Notify(Change::Settings);
    if (m_limitText > 0) {
        std::string cut = platform::Left(m_text, m_limitText);
        // The cut is a prefix, so equal byte sizes mean that nothing was removed and no Text
        // notice is due. Raising the limit later doesn't bring removed characters back.
        if (cut.size() != m_text.size()) {
            m_text = std::move(cut);
            Notify(Change::Text);
        }
    }
}

}  // namespace platform
