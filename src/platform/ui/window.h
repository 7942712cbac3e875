#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/ui/peer.h"
#include "platform/ui/rectcontrol.h"

namespace platform {

class MenuBar;

// Window's events in number order, Layout (0) to ContentsChanged (32): each is both the
// enumerator of Window::Events and the event's registered name.
#define PLATFORM_WINDOW_EVENTS(X) \
    X(Layout)                     \
    X(CreateControls)             \
    X(AddMenuHandlers)            \
    X(SetupBindings)              \
    X(Open)                       \
    X(Close)                      \
    X(CancelClose)                \
    X(KeyDown)                    \
    X(KeyUp)                      \
    X(MouseMove)                  \
    X(MouseEnter)                 \
    X(MouseExit)                  \
    X(Paint)                      \
    X(MouseDown)                  \
    X(MouseDrag)                  \
    X(MouseUp)                    \
    X(EnableMenuItems)            \
    X(Resized)                    \
    X(Resizing)                   \
    X(Moved)                      \
    X(DropObject)                 \
    X(Activate)                   \
    X(Deactivate)                 \
    X(Minimize)                   \
    X(Maximize)                   \
    X(Restore)                    \
    X(MouseWheel)                 \
    X(ConstructContextualMenu)    \
    X(ContextualMenuAction)       \
    X(DragEnter)                  \
    X(DragExit)                   \
    X(DragOver)                   \
    X(ContentsChanged)

// A window: its frame settings, its menu bar and its registry of named controls. Declares 33
// events, Layout (0) to ContentsChanged (32); handlers are bound by number.
class Window : public Object {
public:
    // The events by number (Window::Events::Open is 4); nested so that ContentsChanged stays
    // free for the modified mark below.
    struct Events {
#define PLATFORM_WINDOW_EVENT_NUMBER(name) name,
        enum : int { PLATFORM_WINDOW_EVENTS(PLATFORM_WINDOW_EVENT_NUMBER) };
#undef PLATFORM_WINDOW_EVENT_NUMBER
    };

    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The default construction: enters the window in the framework's lists of windows (and of
    // implicit windows, by its class name), then raises Layout, CreateControls and Open in this
    // order. An exception from a handler passes on; the window stays in the lists.
    void Constructor();

    // A new object of `table` for this window, its constructor not yet run (Window.__New).
    std::shared_ptr<Object> New(const ClassTable& table);

    // Enters control under name; the window holds it from then on (Window._AddControl). Raises
    // NilObjectException when control is nil.
    void AddControl(const std::string& name, std::shared_ptr<RectControl> control);
    // The control entered under name, or nil (Window._ControlByName).
    std::shared_ptr<Object> ControlByName(std::string_view name) const;
    // The controls in the order they were entered.
    const std::vector<std::shared_ptr<RectControl>>& Controls() const { return m_controls; }

    std::shared_ptr<platform::MenuBar> MenuBar() const { return m_menuBar; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> bar);

    // The modified mark; false on a new window.
    bool ContentsChanged() const { return m_contentsChanged; }
    void SetContentsChanged(bool changed) { m_contentsChanged = changed; }

    // Frame settings.
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string title);
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    // The size is kept between the least and the greatest size; resizing moves and stretches
    // the controls by their locks, then tells the peer.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);
    void SetSize(int32_t width, int32_t height);
    int32_t MinWidth() const { return m_minWidth; }
    int32_t MinHeight() const { return m_minHeight; }
    int32_t MaxWidth() const { return m_maxWidth; }
    int32_t MaxHeight() const { return m_maxHeight; }
    // Each brings the size back between the least and the greatest size at once.
    void SetMinWidth(int32_t width);
    void SetMinHeight(int32_t height);
    void SetMaxWidth(int32_t width);
    void SetMaxHeight(int32_t height);
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Resizeable() const { return m_resizeable; }
    void SetResizeable(bool resizeable);
    // A frame setting with no behaviour here (Placement, Frame, MacProcId, ...), by its declared
    // name; nil if unset.
    Variant Setting(const std::string& name) const { return m_settings.Get(name); }
    void SetSetting(const std::string& name, Variant value);

    void SetPeer(std::shared_ptr<Peer> peer) { m_peer = std::move(peer); }
    Peer* NativePeer() const { return m_peer.get(); }

private:
    void Notify(Change what) const {
        if (m_peer) m_peer->Changed(what);
    }

    std::vector<std::shared_ptr<RectControl>> m_controls;
    std::vector<std::string> m_controlNames;  // parallel to m_controls
    std::shared_ptr<platform::MenuBar> m_menuBar;
    bool m_contentsChanged = false;
    std::string m_title;
    int32_t m_width = 300, m_height = 300;
    int32_t m_minWidth = 64, m_minHeight = 64, m_maxWidth = 32000, m_maxHeight = 32000;
    bool m_visible = false;
    bool m_resizeable = true;
    SettingsStore m_settings;
    std::shared_ptr<Peer> m_peer;
};

// The window of the class registered under className that the framework holds, or nil
// (_GetImplicitWindow).
std::shared_ptr<Window> GetImplicitWindow(std::string_view className);

// Every window the framework holds, in the order they were made.
const std::vector<std::shared_ptr<Window>>& RuntimeWindows();

// Releases the framework's own module globals, in order: the windows awaiting an update, the
// list of windows, the reflection lookup maps, the list of implicit windows.
void RuntimeReleaseFrameworkGlobals();

}  // namespace platform
