#include "shell/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/eventloop.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/pluginentrypoints.h"
#include "platform/runtime/toolkit.h"
#include "platform/runtime/unhandledexception.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "shell/filetypes1.h"
#include "shell/menubar1.h"
#include "shell/quorvane.h"
#include "support/recordingurlopener.h"
#include "support/scripteddialogs.h"
#include "window/window1.h"

using namespace platform;

// The whole run against a recording framework: a toolkit, an event loop and an exception display
// that note what exists at the moment the framework calls them, and stand-in objects in the
// module globals that note what is still held when they are released. The program has no hook
// of its own for any of this.
namespace {

std::vector<std::string> g_log;

std::string Held(bool held) { return held ? "held" : "nil"; }

bool EntriesFilled() {
    for (size_t slot = 0; slot < kPluginImports.size(); ++slot) {
        try {
            RuntimePluginEntrypoint(slot);
        } catch (const RuntimeException&) {
            return false;
        }
    }
    return true;
}

// What start-up has made so far, in start-up's order.
std::string StartState() {
    auto window = GetImplicitWindow("Window1.Window1");
    return std::string("entries ") + (EntriesFilled() ? "filled" : "empty") + ", file type " +
           Held(FileTypes1::pXML && FileTypes1::pXML->IsRegistered()) + ", app " +
           Held(std::dynamic_pointer_cast<Quorvane>(RuntimeAppObject()) != nullptr) + ", window " +
           Held(window != nullptr);
}

// What shutdown has released so far, in its order.
std::string ReleaseState() {
    return "windows " + std::to_string(RuntimeWindows().size()) + ", menu bar " +
           Held(MenuBar1::_implicitInstance != nullptr) + ", file type " +
           Held(FileTypes1::pXML != nullptr) + ", app " + Held(RuntimeAppObject() != nullptr);
}

class RecordingToolkit : public Toolkit {
public:
    void Start(const std::string& programName) override {
        g_log.push_back("toolkit start " + programName + ": " + StartState());
    }
    void Stop() override { g_log.push_back("toolkit stop: " + ReleaseState()); }
};

class RecordingEventLoop : public EventLoop {
public:
    std::function<void()> whileRunning;
    int Run() override {
        g_log.push_back("event loop: " + StartState());
        if (whileRunning) whileRunning();
        return 0;
    }
    bool Quit() override { return true; }
};

// A window in the framework's lists that notes, when the lists release it, what else is held.
class ObservedWindow : public Window {
public:
    ~ObservedWindow() override { g_log.push_back("framework window released: " + ReleaseState()); }
};

// A menu bar in MenuBar1._implicitInstance that notes what is still held when the global drops
// it; the real bar stays with the application and the window.
class ObservedMenuBar : public MenuBar1 {
public:
    ~ObservedMenuBar() override { g_log.push_back("menu bar global released: " + ReleaseState()); }
};

// A document type in FileTypes1.pXML that notes, when start-up makes the real one in its
// place, what start-up has made so far.
class ObservedFileType : public FileType {
public:
    ~ObservedFileType() override { g_log.push_back("document type made: " + StartState()); }
};

// An application object that notes, when start-up registers the Quorvane object in its place,
// what start-up has made so far and whether the new application has its menu bar.
class ObservedApplication : public Application {
public:
    ~ObservedApplication() override {
        auto app = RuntimeAppObject();
        g_log.push_back("application registered: " + StartState() + ", its menu bar " +
                        Held(app && app->MenuBar()));
    }
};

// A window the framework holds under Window1's class name that is no Window1: the accessor
// Window1.Window1 cannot cast it, so opening the main window fails.
class ImpostorWindow : public Window {
public:
    const ClassTable& Class() const override {
        static const ClassTable table{.name = "Window1.Window1", .base = &Window::Lookup()};
        return table;
    }
};

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        // Earlier tests of this executable may have left module globals set.
        Finalize();
        RuntimeReleaseAppObject();
        RuntimeReleasePluginEntrypointsTable();
        g_log.clear();
        m_loop = std::make_shared<RecordingEventLoop>();
        m_previousLoop = SetEventLoop(m_loop);
        m_previousToolkit = SetToolkit(std::make_shared<RecordingToolkit>());
        m_previousDisplay = SetExceptionDisplay(
            [](const std::string& report) { g_log.push_back("unhandled: " + report); });
    }
    void TearDown() override {
        SetEventLoop(m_previousLoop);
        SetToolkit(m_previousToolkit);
        SetExceptionDisplay(m_previousDisplay);
    }

    std::shared_ptr<RecordingEventLoop> m_loop;
    testsupport::ScopedScriptedDialogs m_dialogs;
    testsupport::ScopedRecordingUrlOpener m_urls;

private:
    std::shared_ptr<EventLoop> m_previousLoop;
    std::shared_ptr<Toolkit> m_previousToolkit;
    ExceptionDisplay m_previousDisplay;
};

TEST_F(StartupTest, StartsInOrderRunsTheLoopAndReleasesInOrder) {
    m_loop->whileRunning = [] {
        auto app = RuntimeAppObject();
        auto window = Window1::Instance();
        ASSERT_NE(std::dynamic_pointer_cast<Quorvane>(app), nullptr);
        // One menu bar object for the application and the window.
        ASSERT_NE(MenuBar1::_implicitInstance, nullptr);
        EXPECT_EQ(app->MenuBar(), MenuBar1::_implicitInstance);
        EXPECT_EQ(window->MenuBar(), MenuBar1::_implicitInstance);
        // Start-up ran once: one window, one registration of the document type.
        EXPECT_EQ(RuntimeWindows().size(), 1u);
        int registrations = 0;
        for (const auto& type : RuntimeRegisteredFileTypes())
            registrations += type.name == "text/xml";
        EXPECT_EQ(registrations, 1);
        EXPECT_EQ(window->Title(), "Quorvane - Tavrenko");
        EXPECT_TRUE(window->Visible());
        ASSERT_NE(window->Files, nullptr);
        EXPECT_EQ(window->Files->Count(), 0);

        auto observed = std::make_shared<ObservedWindow>();
        observed->Constructor();
        MenuBar1::_implicitInstance = std::make_shared<ObservedMenuBar>();
    };

    EXPECT_EQ(ProcessMain(), 0);

    EXPECT_EQ(g_log,
              (std::vector<std::string>{
                  "toolkit start quorvane: entries empty, file type nil, app nil, window nil",
                  "event loop: entries filled, file type held, app held, window held",
                  "framework window released: windows 0, menu bar held, file type held, "
                  "app held",
                  "menu bar global released: windows 0, menu bar nil, file type held, "
                  "app held",
                  "toolkit stop: windows 0, menu bar nil, file type nil, app nil",
              }));
    EXPECT_TRUE(RegisteredFilterExtensions("text/xml").empty());
    EXPECT_TRUE(m_dialogs->Requests().empty());
    EXPECT_TRUE(m_urls->Opened().empty());
}

TEST_F(StartupTest, EachStepOfStartUpFindsTheStepsBeforeItDone) {
    FileTypes1::pXML = std::make_shared<ObservedFileType>();
    RuntimeRegisterAppObject(std::make_shared<ObservedApplication>());

    EXPECT_EQ(ProcessMain(), 0);

    EXPECT_EQ(g_log,
              (std::vector<std::string>{
                  "toolkit start quorvane: entries empty, file type nil, app nil, window nil",
                  "document type made: entries filled, file type nil, app nil, window nil",
                  "application registered: entries filled, file type held, app held, "
                  "window nil, its menu bar held",
                  "event loop: entries filled, file type held, app held, window held",
                  "toolkit stop: windows 0, menu bar nil, file type nil, app nil",
              }));
}

TEST_F(StartupTest, AnExceptionEscapingStartUpIsReportedOnceAndTheRunStillEnds) {
    // The framework holds a window under Window1's class name before the run.
    std::make_shared<ImpostorWindow>()->Constructor();

    // A failure, reported as one.
    EXPECT_EQ(ProcessMain(), 1);

    ASSERT_EQ(g_log.size(), 3u) << testing::PrintToString(g_log);
    EXPECT_EQ(g_log[0],
              "toolkit start quorvane: entries empty, file type nil, app nil, window held");
    EXPECT_NE(g_log[1].find("unhandled: An exception of class platform::RuntimeException"),
              std::string::npos)
        << g_log[1];
    // No event loop; the earlier steps had run, and everything was released.
    EXPECT_EQ(g_log[2], "toolkit stop: windows 0, menu bar nil, file type nil, app nil");
}

TEST_F(StartupTest, AnExceptionEscapingTheEventLoopIsReportedOnceAndTheRunStillEnds) {
    m_loop->whileRunning = [] { throw IOException(5, "the loop failed"); };

    EXPECT_EQ(ProcessMain(), 1);

    ASSERT_EQ(g_log.size(), 4u) << testing::PrintToString(g_log);
    EXPECT_EQ(g_log[1], "event loop: entries filled, file type held, app held, window held");
    EXPECT_NE(g_log[2].find("the loop failed"), std::string::npos) << g_log[2];
    EXPECT_EQ(g_log[3], "toolkit stop: windows 0, menu bar nil, file type nil, app nil");
}

TEST(QuorvaneTest, ClassTableIsMadeOnceWithApplicationsOrderThenConstructor) {
    const ClassTable& table = Quorvane::Lookup();
    Quorvane::ctblinit();
    EXPECT_EQ(&Quorvane::Lookup(), &table);
    EXPECT_EQ(RuntimeFindClass("Quorvane"), &table);
    EXPECT_EQ(table.base, &Application::Lookup());

    auto order = Application::Lookup().dispatchOrder;
    order.push_back("Constructor");
    EXPECT_EQ(table.dispatchOrder, order);
    ASSERT_EQ(table.members.size(), 1u);
    EXPECT_EQ(table.members[0].name, "Constructor");
    EXPECT_EQ(table.members[0].signature, "%%");
    EXPECT_EQ(table.members[0].attributes, std::vector<Attribute>{PublicScope()});
    EXPECT_TRUE(table.attributes.empty());
    EXPECT_TRUE(table.eventBindings.empty());
    EXPECT_NE(std::dynamic_pointer_cast<Quorvane>(RuntimeNewObject(table)), nullptr);
}

}  // namespace
