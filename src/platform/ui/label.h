#pragma once

#include <string>

#include "platform/ui/textcontrol.h"

namespace platform {

// A static text; with MultiLine it wraps its text over several lines.
class Label : public TextControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool on);

private:
    std::string m_text;
    bool m_multiLine = false;
};

}  // namespace platform
