/*
 * Keeps a control's name, bounds, flags and named settings, and reports changes to its native
 * peer. Values from a property list arrive either through a setter of their own or through the
 * settings store, where they stay until code asks for them by name. Each setter here stores the
 * new value before it notifies, so a peer that reads the control during the notice finds the new
 * state.
 */
#include "platform/ui/rectcontrol.h"

#include <utility>

#include "platform/ui/propertydecls.h"

namespace platform {

Variant SettingsStore::Get(const std::string& name) const {
    for (const auto& [key, value] : m_values) {
        if (key == name) return value;
    }
    // Nil doubles as the mark for "never set": BoolSetting and IntegerSetting fall back to the
    // caller's default on it, so a setting stored as nil reads as missing too.
    return {};
}

void SettingsStore::Set(const std::string& name, Variant value) {
    for (auto& [key, stored] : m_values) {
        if (key == name) {
            // Overwriting in place keeps one entry per name at its first position; Get stops at
            // the first match and so depends on there being no second one.
            stored = std::move(value);
            return;
        }
    }
    m_values.emplace_back(name, std::move(value));
}

namespace {

std::vector<PropertyDecl> CommonProperties() {
    return {
        MemberProperty("Name", &RectControl::SetName),
        StoredProperty("Index", PropertyType::Integer),
        MemberProperty("Left", &RectControl::SetLeft),
        MemberProperty("Top", &RectControl::SetTop),
        MemberProperty("Width", &RectControl::SetWidth),
        MemberProperty("Height", &RectControl::SetHeight),
        MemberProperty("LockLeft", &RectControl::SetLockLeft),
        MemberProperty("LockTop", &RectControl::SetLockTop),
        MemberProperty("LockRight", &RectControl::SetLockRight),
        MemberProperty("LockBottom", &RectControl::SetLockBottom),
        StoredProperty("TabPanelIndex", PropertyType::Integer),
        StoredProperty("TabIndex", PropertyType::Integer),
        MemberProperty("Enabled", &RectControl::SetEnabled),
        MemberProperty("Visible", &RectControl::SetVisible),
        StoredProperty("HelpTag", PropertyType::String),
        StoredProperty("AutoDeactivate", PropertyType::Boolean),
        MemberProperty("InitialParent", &RectControl::SetInitialParent),
    };
}

}  // namespace

const ClassTable& RectControl::Lookup() {
    // A position in the event list is the event's number: Open is 0, DropObject is 14, and derived
    // tables count on from 15. An event inserted here would shift the later numbers and put
    // kInheritedEvents out of step.
    static const ClassTable& table = RuntimeNewClass({
        .name = "RectControl",
        .base = &ObjectClass(),
        .events = {"Open", "Close", "GotFocus", "LostFocus", "KeyDown", "KeyUp", "MouseEnter",
                   "MouseExit", "MouseDown", "MouseDrag", "MouseUp", "MouseMove", "MouseWheel",
                   "DragEnter", "DropObject"},
        .properties = CommonProperties(),
    });
    return table;
}

void RectControl::Constructor() {}

void RectControl::SetName(std::string name) {
    m_name = std::move(name);
    Notify(Change::Settings);
}

void RectControl::SetLeft(int32_t v) {
    m_left = v;
    Notify(Change::Bounds);
}

void RectControl::SetTop(int32_t v) {
    m_top = v;
    Notify(Change::Bounds);
}

void RectControl::SetWidth(int32_t v) {
    m_width = v;
    Notify(Change::Bounds);
}

void RectControl::SetHeight(int32_t v) {
    m_height = v;
    Notify(Change::Bounds);
}

void RectControl::SetEnabled(bool on) {
    m_enabled = on;
    Notify(Change::Settings);
}

void RectControl::SetVisible(bool on) {
    m_visible = on;
    Notify(Change::Settings);
}

void RectControl::SetSetting(const std::string& name, Variant value) {
    m_settings.Set(name, std::move(value));
    Notify(Change::Settings);
}

bool RectControl::BoolSetting(const std::string& name, bool otherwise) const {
    Variant v = m_settings.Get(name);
    return v.IsNil() ? otherwise : v.BooleanValue();
}

int32_t RectControl::IntegerSetting(const std::string& name, int32_t otherwise) const {
    Variant v = m_settings.Get(name);
    return v.IsNil() ? otherwise : v.IntegerValue();
}

// The fields are changed directly rather than through SetLeft and the like, so the peer gets one
// Bounds notice for the whole resize. With dW 20, a control at left 10 and width 100 becomes 120
// wide when locked left and right, moves to left 30 when locked right only, and otherwise keeps
// both values.
void RectControl::ApplyWindowResize(int32_t dW, int32_t dH) {
    auto follow = [](bool nearLock, bool farLock, int32_t delta, int32_t& position, int32_t& size) {
        if (nearLock && farLock) {
            size += delta;
        } else if (farLock) {
            position += delta;
        }
    };
    follow(m_lockLeft, m_lockRight, dW, m_left, m_width);
    follow(m_lockTop, m_lockBottom, dH, m_top, m_height);
    Notify(Change::Bounds);
}

PropertyDecl StoredProperty(std::string name, PropertyType type) {
    return SettingProperty<RectControl>(std::move(name), type);
}

std::vector<PropertyDecl> DataBindingProperties() {
    return {StoredProperty("DataSource", PropertyType::String),
            StoredProperty("DataField", PropertyType::String)};
}

}  // namespace platform
