#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/textcontrol.h"

namespace platform {

// The look of a push button (an enumeration held as a 32-bit integer).
enum class ButtonStyle : int32_t { Push = 0, Bevel, Rounded, Recessed, Textured, Square, Help };

// A push button. Its own event is Action, raised with the button each time it is pressed.
class PushButton : public TextControl {
public:
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(std::string caption);
    // The window's default button answers the Return key; a cancel button answers Escape.
    bool Default() const { return m_default; }
    void SetDefault(bool on);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool on);
    platform::ButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(platform::ButtonStyle style);

    // Presses the button as a click does: raises Action with the button. An exception from the
    // handler passes to the caller.
    void Push();

private:
    std::string m_caption;
    bool m_default = false;
    bool m_cancel = false;
    platform::ButtonStyle m_buttonStyle = platform::ButtonStyle::Push;
};

}  // namespace platform
