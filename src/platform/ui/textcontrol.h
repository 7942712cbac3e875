#pragma once

#include <cstdint>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/ui/rectcontrol.h"

namespace platform {

// The unit of a control's text size (the framework's 8-bit FontUnits).
enum class FontUnits : uint8_t { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

// The base of the controls that show text in a font. Its class table is RectControl's: it adds
// no event and no property, only the unit of the text size, which is set by its own call and
// never by a property list.
class TextControl : public RectControl {
public:
    FontUnits TextUnit() const { return m_textUnit; }
    void SetTextUnit(FontUnits unit);

private:
    FontUnits m_textUnit = FontUnits::Default;
};

// The font properties (TextFont, Bold, Italic, Underline) of the controls that show text.
std::vector<PropertyDecl> FontProperties();

}  // namespace platform
