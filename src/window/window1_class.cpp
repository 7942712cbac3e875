/*
 * Describes Window1 to the runtime and gives access to its instance. ctblinit builds the class
 * table once, joining Window's dispatch order to the window's own members and binding three
 * framework events to methods. Lookup makes the table on demand, and Instance uses it to create
 * and construct the window when the framework holds none. Event calls come back through
 * HandlerWindow, which checks the target's type.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/nil.h"
#include "window/window1.h"
#include "window/window1_handlerwindow.h"

using namespace platform;

namespace {

const ClassTable* s_table = nullptr;

// A binding of one of Window's events to a member without arguments.
EventBinding Bind(int event, std::string handler, void (Window1::*member)()) {
    // The member pointer is captured by value, so the binding can outlive this call; the empty
    // Variant stands for a handler without a result.
    return {event, std::move(handler), [member](Object& object, const Arguments&) {
                (HandlerWindow(&object).*member)();
                return Variant();
            }};
}

// The reflection records of the own members, in dispatch order.
std::vector<MemberRecord> OwnMembers() {
    // A signature holds the result between the percent signs and the parameters after them:
    // SegmentedControl1_Action returns nothing and takes an o<SegmentedControl> and an i4, its
    // int32_t index.
    const std::vector<Attribute> pub = {PublicScope()};
    return {
        {"Layout", "%%", pub},
        {"CreateControls", "%%", pub},
        {"_CreateControls0", "%%", {PublicScope(), {"Hidden", std::nullopt}}},
        {"GroupBox1", "%o<GroupBox>%", pub},
        {"SectionBox", "%o<Listbox>%", pub},
        {"SegmentedControl1", "%o<SegmentedControl>%", pub},
        {"TextField1", "%o<TextField>%", pub},
        {"Label1", "%o<Label>%", pub},
        {"GroupBox2", "%o<GroupBox>%", pub},
        {"CmpBox", "%o<Listbox>%", pub},
        {"PushButton1", "%o<PushButton>%", pub},
        {"PushButton5", "%o<PushButton>%", pub},
        {"PushButton2", "%o<PushButton>%", pub},
        {"SectionBox_Change", "%%o<Listbox>", pub},
        {"SegmentedControl1_Action", "%%o<SegmentedControl>i4", pub},
        {"PushButton1_Action", "%%o<PushButton>", pub},
        {"PushButton5_Action", "%%o<PushButton>", pub},
        {"PushButton2_Action", "%%o<PushButton>", pub},
        {"EditMenu", "%o<MenuItem>%", pub},
        {"EditSelectAll", "%o<MenuItem>%", pub},
        {"UntitledMenu0", "%o<MenuItem>%", pub},
        {"EditClear", "%o<MenuItem>%", pub},
        {"EditPaste", "%o<MenuItem>%", pub},
        {"EditCopy", "%o<MenuItem>%", pub},
        {"EditCut", "%o<MenuItem>%", pub},
        {"UntitledMenu1", "%o<MenuItem>%", pub},
        {"EditUndo", "%o<MenuItem>%", pub},
        {"FileMenu", "%o<MenuItem>%", pub},
        {"FileQuit", "%o<QuitMenuItem>%", pub},
        {"Event_Open", "%%", pub},
        {"MakeComparison", "%%", pub},
        {"ChangeComparison", "%%", pub},
    };
}

}  // namespace

Window1& HandlerWindow(Object* target) {
    // The cast also gives null for a null target, so both cases raise the exception.
    auto* window = dynamic_cast<Window1*>(target);
    if (!window) throw RuntimeException("a Window1 handler ran on another object");
    return *window;
}

void Window1::ctblinit() {
    if (s_table) return;
    std::vector<MemberRecord> members = OwnMembers();
    // Window's operations stay as they are; the own members follow them.
    std::vector<std::string> order = Window::Lookup().dispatchOrder;
    // The names are copied here, before members is moved into the class description below.
    for (const auto& member : members) order.push_back(member.name);
    s_table = &RuntimeNewClass({
        .name = "Window1.Window1",
        .base = &Window::Lookup(),
        .fields = {{"CurrentXML", "o<XmlDocument>", {PublicScope()}},
                   {"Files", "o<Dictionary>", {PublicScope()}}},
        .dispatchOrder = std::move(order),
        .members = std::move(members),
        .attributes = {PublicScope()},
        .eventBindings = {Bind(Window::Events::Layout, "Layout", &Window1::Layout),
                          Bind(Window::Events::CreateControls, "CreateControls",
                               &Window1::CreateControls),
                          Bind(Window::Events::Open, "Event_Open", &Window1::Event_Open)},
        .factory = [] { return std::make_shared<Window1>(); },
    });
}

const ClassTable& Window1::Lookup() {
    ctblinit();
    return *s_table;
}

std::shared_ptr<Window1> Window1::Instance() {
    std::shared_ptr<Object> window = GetImplicitWindow("Window1.Window1");
    if (!window) {
        // Nothing here stores the new window: a later call finds it only if GetImplicitWindow
        // returns it.
        auto made = RuntimeCheckCast<Window1>(RuntimeNewObject(Lookup()));
        Deref(made).Constructor();
        window = std::move(made);
    }
    return RuntimeCheckCast<Window1>(window);
}

// The derived destructor's body runs before the base's, so both references go while the Window
// part is still whole.
Window1::~Window1() { Exit(); }

void Window1::Exit() {
    // Setting both to nil makes a repeated call harmless, as when Exit has already run before
    // destruction.
    CurrentXML = nullptr;
    Files = nullptr;
}
