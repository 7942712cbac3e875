/*
 * Manages windows from creation to shutdown: the lists that keep them alive, their size limits,
 * their controls and their named settings. Constructor lists the window and then raises the events
 * that build it up. Size changes pass through SetSize, which applies the limits and hands the
 * difference to the controls. RuntimeReleaseFrameworkGlobals empties both lists at the end.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/nil.h"
#include "platform/ui/propertydecls.h"

namespace platform {

namespace {

std::vector<std::shared_ptr<Window>>& WindowList() {
    static std::vector<std::shared_ptr<Window>> windows;
    return windows;
}

// The windows by the name of their class, in the order they were made.
std::vector<std::pair<std::string, std::shared_ptr<Window>>>& ImplicitWindows() {
    static std::vector<std::pair<std::string, std::shared_ptr<Window>>> windows;
    return windows;
}

// Between(50, 100, 80) gives 100; std::clamp would be undefined for limits crossed like that.
int32_t Between(int32_t value, int32_t least, int32_t greatest) {
    // A least size above the greatest wins, so the window never gets smaller than it.
    return std::max(least, std::min(value, greatest));
}

std::vector<PropertyDecl> WindowProperties() {
    using T = PropertyType;
    // StoredProperty is tied to RectControl, while a window's table derives directly from the
    // object class, so plain settings are declared with SettingProperty<Window>.
    return {
        SettingProperty<Window>("Placement", T::Integer),
        MemberProperty("Width", &Window::SetWidth),
        MemberProperty("Height", &Window::SetHeight),
        MemberProperty("MinWidth", &Window::SetMinWidth),
        MemberProperty("MinHeight", &Window::SetMinHeight),
        MemberProperty("MaxWidth", &Window::SetMaxWidth),
        MemberProperty("MaxHeight", &Window::SetMaxHeight),
        SettingProperty<Window>("Frame", T::Integer),
        SettingProperty<Window>("Composite", T::Boolean),
        SettingProperty<Window>("HasBackColor", T::Boolean),
        SettingProperty<Window>("BackColor", T::Color),
        MemberProperty("Title", &Window::SetTitle),
        MemberProperty("Visible", &Window::SetVisible),
        SettingProperty<Window>("FullScreen", T::Boolean),
        SettingProperty<Window>("MenuBarVisible", T::Boolean),
        SettingProperty<Window>("CloseButton", T::Boolean),
        MemberProperty("Resizeable", &Window::SetResizeable),
        SettingProperty<Window>("LiveResize", T::Boolean),
        SettingProperty<Window>("MaximizeButton", T::Boolean),
        SettingProperty<Window>("MinimizeButton", T::Boolean),
        SettingProperty<Window>("MacProcId", T::Integer),
    };
}

}  // namespace

const ClassTable& Window::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "Window",
        .base = &ObjectClass(),
#define PLATFORM_WINDOW_EVENT_NAME(name) #name,
        .events = {PLATFORM_WINDOW_EVENTS(PLATFORM_WINDOW_EVENT_NAME)},
#undef PLATFORM_WINDOW_EVENT_NAME
        .properties = WindowProperties(),
        .factory = [] { return std::make_shared<Window>(); },
    });
    return table;
}

void Window::Constructor() {
    // The window must already have a shared_ptr owner, or shared_from_this throws
    // std::bad_weak_ptr. Listing comes before the events, so that their handlers can already find
    // the window through GetImplicitWindow.
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    WindowList().push_back(self);
    ImplicitWindows().emplace_back(Class().name, self);
    RaiseEvent(Events::Layout);
    RaiseEvent(Events::CreateControls);
    RaiseEvent(Events::Open);
}

std::shared_ptr<Object> Window::New(const ClassTable& table) { return RuntimeNewObject(table); }

void Window::AddControl(const std::string& name, std::shared_ptr<RectControl> control) {
    // Refuses a nil control before either list grows: the two run in parallel, and ControlByName
    // reads both at the same index.
    Deref(control);
    m_controlNames.push_back(name);
    m_controls.push_back(std::move(control));
}

std::shared_ptr<Object> Window::ControlByName(std::string_view name) const {
    // Compares the names given to AddControl, not the controls' own Name; among duplicates the one
    // added first wins.
    for (size_t i = 0; i < m_controls.size(); ++i) {
        if (m_controlNames[i] == name) return m_controls[i];
    }
    return nullptr;
}

void Window::SetMenuBar(std::shared_ptr<platform::MenuBar> bar) {
    m_menuBar = std::move(bar);
    Notify(Change::Settings);
}

void Window::SetTitle(std::string title) {
    m_title = std::move(title);
    Notify(Change::Settings);
}

void Window::SetWidth(int32_t width) { SetSize(width, m_height); }

void Window::SetHeight(int32_t height) { SetSize(m_width, height); }

void Window::SetSize(int32_t width, int32_t height) {
    width = Between(width, m_minWidth, m_maxWidth);
    height = Between(height, m_minHeight, m_maxHeight);
    // The difference is taken after limiting, so the controls get the change that really happens:
    // at width 600 with a greatest width of 700, a request for 800 gives dW 100.
    int32_t dW = width - m_width;
    int32_t dH = height - m_height;
    if (dW == 0 && dH == 0) return;
    m_width = width;
    m_height = height;
    for (const auto& control : m_controls) control->ApplyWindowResize(dW, dH);
    Notify(Change::Bounds);
}

void Window::SetMinWidth(int32_t width) {
    m_minWidth = width;
    // Runs the present size through the new limit: at width 300, a least width of 400 widens the
    // window by 100, while a size already within the limits changes nothing and sends no notice.
    SetSize(m_width, m_height);
}

void Window::SetMinHeight(int32_t height) {
    m_minHeight = height;
    SetSize(m_width, m_height);
}

void Window::SetMaxWidth(int32_t width) {
    m_maxWidth = width;
    SetSize(m_width, m_height);
}

void Window::SetMaxHeight(int32_t height) {
    m_maxHeight = height;
    SetSize(m_width, m_height);
}

void Window::SetVisible(bool visible) {
    m_visible = visible;
    Notify(Change::Settings);
}

void Window::SetResizeable(bool resizeable) {
    m_resizeable = resizeable;
    Notify(Change::Settings);
}

void Window::SetSetting(const std::string& name, Variant value) {
    m_settings.Set(name, std::move(value));
    Notify(Change::Settings);
}

std::shared_ptr<Window> GetImplicitWindow(std::string_view className) {
    // Several windows of one class can be listed; the one made first is returned.
    for (const auto& [name, window] : ImplicitWindows()) {
        if (name == className) return window;
    }
    return nullptr;
}

// Hands out the live list, not a copy, so making a window while looping over it can invalidate the
// loop's iterators.
const std::vector<std::shared_ptr<Window>>& RuntimeWindows() { return WindowList(); }

void RuntimeReleaseFrameworkGlobals() {
    // No window awaits an update and no reflection map is cached outside the class registry,
    // so the two window lists are what the framework holds. Each list is emptied before its
    // windows go, so an exit routine never sees a list half torn down.
    auto windows = std::move(WindowList());
    WindowList().clear();
    // Windows listed by Constructor are still held by the second list, so this clear destroys none
    // of them; they go at the last clear, unless someone else still holds them.
    windows.clear();
    auto implicitWindows = std::move(ImplicitWindows());
    ImplicitWindows().clear();
    implicitWindows.clear();
}

}  // namespace platform
