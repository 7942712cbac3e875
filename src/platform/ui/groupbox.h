#pragma once

#include <string>

#include "platform/ui/rectcontrol.h"

namespace platform {

// A framed box with a caption that groups other controls; it has no events of its own.
class GroupBox : public RectControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption);

    FontUnits TextUnit() const { return m_textUnit; }
    void SetTextUnit(FontUnits unit);

private:
    std::string m_caption;
    FontUnits m_textUnit = FontUnits::Default;
};

}  // namespace platform
