#pragma once

#include <memory>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"

namespace platform {

class MenuBar;

// The application object: its menu bar and whether closing the last window quits. Declares ten
// events, Open (0) to CancelClose (9).
class Application : public Object {
public:
    enum Event {
        Open,
        Close,
        EnableMenuItems,
        NewDocument,
        OpenDocument,
        HandleAppleEvent,
        Activate,
        Deactivate,
        UnhandledException,
        CancelClose
    };

    // The class table "Application", registered on first use.
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The application's menu bar, or nil when none was set.
    std::shared_ptr<platform::MenuBar> MenuBar() const { return m_menuBar; }
    // Makes bar the application's menu bar; the application holds it from then on.
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar) { m_menuBar = std::move(bar); }

    // True when closing the last window quits the application; true unless set otherwise.
    bool AutoQuit() const { return m_autoQuit; }
    void SetAutoQuit(bool autoQuit) { m_autoQuit = autoQuit; }

private:
    std::shared_ptr<platform::MenuBar> m_menuBar;
    bool m_autoQuit = true;
};

// Makes app the framework's application object (_RuntimeRegisterAppObject); the framework
// holds it until RuntimeReleaseAppObject, replacing an object registered before.
void RuntimeRegisterAppObject(std::shared_ptr<Application> app);

// The registered application object, or nil before registration and after the release.
std::shared_ptr<Application> RuntimeAppObject();

// Drops the framework's hold on the application object, at process end.
void RuntimeReleaseAppObject();

}  // namespace platform
