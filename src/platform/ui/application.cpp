/*
 * Registers the class table of the application object and keeps the one shared pointer through
 * which the framework reaches that object. The register, get and release functions all work on
 * this single static slot.
 */
#include "platform/ui/application.h"

namespace platform {

namespace {

std::shared_ptr<Application>& AppObject() {
    static std::shared_ptr<Application> app;
    return app;
}

}  // namespace

const ClassTable& Application::Lookup() {
    // The static reference makes the registration run once; the events stand in the order of the
    // Event enum, so the two lists must change together.
    static const ClassTable& table = RuntimeNewClass({
        .name = "Application",
        .base = &ObjectClass(),
        .dispatchOrder = {"NewDocument", "OpenDocument", "DoEvents", "_AddMenuHandler",
                          "_AddPollableObject", "_RemovePollableObject", "AddTrayItem",
                          "RemoveTrayItem", "YieldToNextThread", "SleepCurrentThread",
                          "_DoSingleEvent", "_EnableMenuItems", "_CallOpen", "_HandleMenuCommand",
                          "_LoadPictureFromBundle", "_LoadBundleSound", "__DependencyList"},
        .events = {"Open", "Close", "EnableMenuItems", "NewDocument", "OpenDocument",
                   "HandleAppleEvent", "Activate", "Deactivate", "UnhandledException",
                   "CancelClose"},
        .factory = [] { return std::make_shared<Application>(); },
    });
    return table;
}

void RuntimeRegisterAppObject(std::shared_ptr<Application> app) { AppObject() = std::move(app); }

std::shared_ptr<Application> RuntimeAppObject() { return AppObject(); }

// The object is destroyed here only if no caller still holds a pointer obtained from
// RuntimeAppObject.
void RuntimeReleaseAppObject() { AppObject().reset(); }

}  // namespace platform
