#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/textcontrol.h"

namespace platform {

// A one-line text field. With LimitText n > 0 it never holds more than n characters (code
// points; an invalid byte counts as one): text set or typed beyond the limit is cut to its
// first n characters. A limit of 0 or less sets no limit.
class TextField : public TextControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    int32_t LimitText() const { return m_limitText; }
    // Also cuts the text held now to the new limit.
    void SetLimitText(int32_t limit);

private:
    std::string m_text;
    int32_t m_limitText = 0;
};

}  // namespace platform
