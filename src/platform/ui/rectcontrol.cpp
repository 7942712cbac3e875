/*
 * Holds the state that controls share and the helpers from which their property tables are built.
 * Properties with behaviour go to a member setter, the others by name into the SettingsStore. The
 * setters defined here store first and then notify, because the peer answers a notification by
 * reading the control. A window resize changes the bounds directly and notifies once at the end.
 */
#include "platform/ui/rectcontrol.h"

#include <algorithm>
#include <iterator>

namespace platform {

// A linear search with exact comparison. A nil result also stands for a name stored with a nil
// value, so callers cannot tell the two apart.
Variant SettingsStore::Get(const std::string& name) const {
    for (const auto& [key, value] : m_values) {
        if (key == name) return value;
    }
    return {};
}

void SettingsStore::Set(const std::string& name, Variant value) {
    for (auto& [key, stored] : m_values) {
        if (key == name) {
            stored = std::move(value);
            return;
        }
    }
    // A new name goes to the end, while a replaced value keeps its place, which preserves the
    // order of first setting.
    m_values.emplace_back(name, std::move(value));
}

namespace {

// Goes through the public setter rather than the field, so a value from a property list notifies
// the peer just as a direct call does.
PropertyDecl IntegerMember(std::string name, void (RectControl::*set)(int32_t)) {
    return DeclareProperty<RectControl>(
        std::move(name), PropertyType::Integer,
        [set](RectControl& c, const Variant& v) { (c.*set)(v.IntegerValue()); });
}

PropertyDecl BooleanMember(std::string name, void (RectControl::*set)(bool)) {
    return DeclareProperty<RectControl>(
        std::move(name), PropertyType::Boolean,
        [set](RectControl& c, const Variant& v) { (c.*set)(v.BooleanValue()); });
}

// The lock setters send no notification: a lock has no effect until the next ApplyWindowResize
// reads it.
std::vector<PropertyDecl> CommonProperties() {
    return {
        DeclareProperty<RectControl>(
            "Name", PropertyType::String,
            [](RectControl& c, const Variant& v) { c.SetName(v.StringValue()); }),
        StoredProperty("Index", PropertyType::Integer),
        IntegerMember("Left", &RectControl::SetLeft),
        IntegerMember("Top", &RectControl::SetTop),
        IntegerMember("Width", &RectControl::SetWidth),
        IntegerMember("Height", &RectControl::SetHeight),
        BooleanMember("LockLeft", &RectControl::SetLockLeft),
        BooleanMember("LockTop", &RectControl::SetLockTop),
        BooleanMember("LockRight", &RectControl::SetLockRight),
        BooleanMember("LockBottom", &RectControl::SetLockBottom),
        StoredProperty("TabPanelIndex", PropertyType::Integer),
        StoredProperty("TabIndex", PropertyType::Integer),
        BooleanMember("Enabled", &RectControl::SetEnabled),
        BooleanMember("Visible", &RectControl::SetVisible),
        StoredProperty("HelpTag", PropertyType::String),
        StoredProperty("AutoDeactivate", PropertyType::Boolean),
        DeclareProperty<RectControl>(
            "InitialParent", PropertyType::String,
            [](RectControl& c, const Variant& v) { c.SetInitialParent(v.StringValue()); }),
    };
}

}  // namespace

const ClassTable& RectControl::Lookup() {
    // The position of an event in this list is its number, Open being 0 and DropObject 14. Adding,
    // removing or moving one shifts the numbers that kInheritedEvents and the controls' own event
    // constants rely on.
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

// Each bounds setter notifies by itself, so setting all four tells the peer four times, with the
// earlier calls showing a partly updated rectangle.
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

// Only nil selects the fallback: a stored false is returned as false even when otherwise is true.
bool RectControl::BoolSetting(const std::string& name, bool otherwise) const {
    Variant v = m_settings.Get(name);
    return v.IsNil() ? otherwise : v.BooleanValue();
}

int32_t RectControl::IntegerSetting(const std::string& name, int32_t otherwise) const {
    Variant v = m_settings.Get(name);
    return v.IsNil() ? otherwise : v.IntegerValue();
}

// With Left 20, Width 100 and dW 50, both horizontal locks give Width 150, the right lock alone
// gives Left 70, and the left lock alone or no lock changes nothing. A negative delta works the
// same way, and the size may fall below zero, which is what lets a later growth restore it.
void RectControl::ApplyWindowResize(int32_t dW, int32_t dH) {
    // One rule serves both axes; position and size are references, so the fields themselves
    // change.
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
    // The name is needed twice, as the declared name and as the settings key, and it is moved away
    // below, so the key is copied first.
    std::string key = name;
    return DeclareProperty<RectControl>(
        std::move(name), type, [key](RectControl& c, const Variant& v) { c.SetSetting(key, v); });
}

std::vector<PropertyDecl> FontProperties() {
    return {StoredProperty("TextFont", PropertyType::String),
            StoredProperty("Bold", PropertyType::Boolean),
            StoredProperty("Italic", PropertyType::Boolean),
            StoredProperty("Underline", PropertyType::Boolean)};
}

std::vector<PropertyDecl> DataBindingProperties() {
    return {StoredProperty("DataSource", PropertyType::String),
            StoredProperty("DataField", PropertyType::String)};
}

std::vector<PropertyDecl> JoinProperties(std::vector<std::vector<PropertyDecl>> parts) {
    std::vector<PropertyDecl> joined;
    // Moves the declarations out of parts, which is this function's own copy. Duplicate names are
    // kept.
    for (auto& part : parts) {
        std::move(part.begin(), part.end(), std::back_inserter(joined));
    }
    return joined;
}

}  // namespace platform
