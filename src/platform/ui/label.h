#pragma once

#include <string>

#include "platform/ui/rectcontrol.h"

namespace platform {

// A static text; with MultiLine it wraps its text over several lines.
class Label : public RectControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);

    FontUnits TextUnit() const { return m_textUnit; }
    void SetTextUnit(FontUnits unit);

private:
    std::string m_text;
    bool m_multiLine = false;
    FontUnits m_textUnit = FontUnits::Default;
};

}  // namespace platform
