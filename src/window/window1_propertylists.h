#pragma once

#include <string_view>

// The design-time settings of the comparison window and its controls, each one constant
// property list read by its length (the lists hold zero bytes).

// The window's frame settings, as Layout applies them.
std::string_view Window1FrameProperties();

// The property list that _CreateControls0 applies to the control of that name; raises
// RuntimeException for a name that is not one of the window's ten controls.
std::string_view Window1ControlProperties(std::string_view controlName);
