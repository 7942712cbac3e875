#pragma once

#include <string>

#include "platform/ui/textcontrol.h"

namespace platform {

// A framed box with a caption that groups other controls; it has no events of its own.
class GroupBox : public TextControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption);

private:
    std::string m_caption;
};

}  // namespace platform
