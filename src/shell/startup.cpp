/*
 * Runs the program as a fixed sequence of runtime start, class tables, main phase, release of
 * globals and runtime exit. Main hands Startup to the framework as a delegate and then enters the
 * event loop; exceptions from either end in its catch, so ProcessMain still goes on to Finalize.
 */
#include "shell/startup.h"

#include <exception>
#include <memory>

#include "platform/framework/externalclasses.h"
#include "platform/framework/frameworkclasses.h"
#include "platform/framework/runtimeexit.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/nil.h"
#include "platform/runtime/pluginentrypoints.h"
#include "platform/runtime/runtimeinit.h"
#include "platform/runtime/unhandledexception.h"
#include "platform/ui/window.h"
#include "shell/filetypes1.h"
#include "shell/menubar1.h"
#include "shell/quorvane.h"
#include "window/window1.h"

using namespace platform;

int ProcessMain() {
    RuntimeInit();
    Initialize();
    Main();
    Finalize();
    return RuntimeExit();
}

void Initialize() {
    RuntimeInitFrameworkClasses();
    Quorvane::ctblinit();
    Window1::ctblinit();
    MenuBar1::ctblinit();
}

void Main() {
    std::shared_ptr<Delegate> startup;
    try {
        startup = RuntimeCreateDelegate(
            [](Object*, const Arguments&) {
                Startup();
                return Variant();
            },
            nullptr, "(  )", 0);
        RunFrameworkInitialization(Deref(startup).MethodEntry());
        // Dropped before the event loop, so this reference does not last for the whole run.
        startup = nullptr;
        RuntimeRun();
    } catch (...) {
        UnhandledException(std::current_exception());
    }
}

void Startup() {
    RuntimeInitExternalClasses();
    InitPluginEntrypoints();
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    MakeDefaultView();
}

void InitPluginEntrypoints() {
    RuntimeAllocatePluginEntrypointsTable(kPluginImports.size());
    // A slot's number is its index in kPluginImports, so the table's size and order both follow
    // that list.
    for (size_t slot = 0; slot < kPluginImports.size(); ++slot) {
        RuntimeSetPluginEntrypoint(slot, RuntimeLookupPluginEntrypoint(kPluginImports[slot]));
    }
}

void InitFileTypes() { FileTypes1::Initialize(); }

void NewAppInstance() {
    auto app = RuntimeCheckCast<Quorvane>(RuntimeNewObject(Quorvane::Lookup()));
    Deref(app).Constructor();
    Deref(app).SetMenuBar(MenuBar1::Instance());
    // Registered last, so a failure in the constructor or the menu bar leaves no half-built
    // application object registered.
    RuntimeRegisterAppObject(app);
}

void ApplicationAddMenuHandlers() {}

void MakeDefaultView() { Window1::Instance(); }

void Finalize() {
    RuntimeReleaseFrameworkGlobals();
    MenuBar1::ImplicitInstanceExit();
    FileTypes1::pXMLExit();
}
