#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"

namespace platform {

// A menu, a menu item or a separator (an item whose Text is "-"), with its children in order.
// The tree owns its items. Declares one event, Action (0), raised when the item is chosen.
class MenuItem : public Object {
public:
    enum Event { Action };

    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The construction without arguments: leaves an item without children, ready for its
    // settings.
    virtual void Constructor();

    // The key by which Child and Lookup find the item; matched exactly.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // True leaves the item's enabled state to the framework; false on a new item.
    bool AutoEnable() const { return m_autoEnable; }
    void SetAutoEnable(bool on) { m_autoEnable = on; }

    // The caption, ampersand included; "-" makes the item a separator.
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    // The shortcut text, such as "Cmd+Q"; the empty text (a new item's) gives none.
    const std::string& KeyboardShortcut() const;
    void SetKeyboardShortcut(std::string shortcut) { m_shortcut = std::move(shortcut); }
    // True once SetKeyboardShortcut has been called, with any text.
    bool IsKeyboardShortcutSet() const { return m_shortcut.has_value(); }

    // Makes item the last child; raises NilObjectException for nil.
    void Append(std::shared_ptr<MenuItem> item);
    // The number of children.
    int32_t Count() const { return static_cast<int32_t>(m_children.size()); }
    // The child at index, from 0 to Count - 1; nil outside.
    std::shared_ptr<MenuItem> Item(int32_t index) const;
    // The first direct child named name, or nil.
    std::shared_ptr<MenuItem> Child(std::string_view name) const;
    // The first item named name anywhere below this one, depth first in child order, or nil
    // (_Lookup).
    std::shared_ptr<MenuItem> Lookup(std::string_view name) const;

    // Chooses the item as a click does: raises Action and returns the handler's Boolean result,
    // false when no handler ran or it gave no Boolean.
    bool Choose();

private:
    std::string m_name;
    bool m_autoEnable = false;
    std::string m_text;
    std::optional<std::string> m_shortcut;
    std::vector<std::shared_ptr<MenuItem>> m_children;
};

// A menu bar: its children are the menus, and a menu's children are its items.
class MenuBar : public MenuItem {
public:
    using MenuItem::Lookup;
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }
};

// The item that quits the application when chosen; its class handles Action itself.
class QuitMenuItem : public MenuItem {
public:
    using MenuItem::Lookup;
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The class's Action handler: asks the framework to quit and returns that request's result.
    bool Event_Action();
};

// Asks the framework to quit the application: the installed event loop is told to end. True
// when the request was taken.
bool QuitMenuAction();

}  // namespace platform
