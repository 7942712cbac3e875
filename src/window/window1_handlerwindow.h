#pragma once

namespace platform {
class Object;
}

class Window1;

// The window that a handler of Window1 runs on; raises RuntimeException when target is not a
// Window1. A target that is gone never gets here: its delegate raises NilObjectException.
Window1& HandlerWindow(platform::Object* target);
