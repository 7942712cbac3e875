/*
 * Checks what the runtime knows of the application class and who owns the running application
 * object. The first test reads the class table and makes an object from it; the second follows one
 * object from registration to release.
 */
#include "platform/ui/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/classtable.h"

using namespace platform;

namespace {

TEST(Application, ClassTable) {
    const ClassTable& table = Application::Lookup();
    EXPECT_EQ(RuntimeFindClass("Application"), &table);
    EXPECT_EQ(table.base, &ObjectClass());
    EXPECT_EQ(table.dispatchOrder.size(), 17u);
    EXPECT_EQ(table.dispatchOrder.front(), "NewDocument");
    EXPECT_EQ(table.dispatchOrder.back(), "__DependencyList");

    // The enumeration numbers the events as the table does.
    const std::vector<std::pair<Application::Event, std::string>> events = {
        {Application::Open, "Open"},
        {Application::OpenDocument, "OpenDocument"},
        {Application::UnhandledException, "UnhandledException"},
        {Application::CancelClose, "CancelClose"}};
    EXPECT_EQ(table.EventCount(), 10);
    for (const auto& [number, name] : events) EXPECT_EQ(table.EventName(number), name);

    // Made through its table, the object must still report that same table, and it starts without
    // a menu bar and with AutoQuit on.
    auto made = RuntimeCheckCast<Application>(RuntimeNewObject(table));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->Class(), &table);
    EXPECT_EQ(made->MenuBar(), nullptr);
    EXPECT_TRUE(made->AutoQuit());
}

TEST(Application, FrameworkHoldsTheRegisteredObjectUntilReleased) {
    auto app = std::make_shared<Application>();
    std::weak_ptr<Application> watch = app;
    RuntimeRegisterAppObject(app);
    // From here the registration is the only owner. The weak pointer watches the object without
    // keeping it alive, so it expires exactly when the framework lets go.
    app.reset();

    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(RuntimeAppObject(), watch.lock());

    RuntimeReleaseAppObject();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(RuntimeAppObject(), nullptr);
}

}  // namespace
