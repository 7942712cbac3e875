#pragma once

#include "platform/runtime/classtable.h"
#include "platform/ui/application.h"

// The application class: its one object, made at start-up, is the framework's application
// object. It holds exactly what an Application holds.
class Quorvane : public platform::Application {
public:
    // The class table registered as "Quorvane", made on first use (__Lookup).
    static const platform::ClassTable& Lookup();
    // Makes the class table; does nothing when it exists (__ctblinit).
    static void ctblinit();
    const platform::ClassTable& Class() const override { return Lookup(); }

    // Does nothing: the object stays as the runtime made it.
    virtual void Constructor();
};
