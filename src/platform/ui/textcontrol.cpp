/*
 * Stores the unit of the text size, notifying the peer, and declares the font properties, whose
 * values go to the settings by name.
 */
#include "platform/ui/textcontrol.h"

namespace platform {

void TextControl::SetTextUnit(FontUnits unit) {
    m_textUnit = unit;
    Notify(Change::Settings);
}

std::vector<PropertyDecl> FontProperties() {
    return {StoredProperty("TextFont", PropertyType::String),
            StoredProperty("Bold", PropertyType::Boolean),
            StoredProperty("Italic", PropertyType::Boolean),
            StoredProperty("Underline", PropertyType::Boolean)};
}

}  // namespace platform
