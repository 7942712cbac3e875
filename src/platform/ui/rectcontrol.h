#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"
#include "platform/ui/peer.h"

namespace platform {

class Window;

// The unit of a control's text size (the framework's 8-bit FontUnits).
enum class FontUnits : uint8_t { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

// Named settings without behaviour of their own, kept in the order first set.
class SettingsStore {
public:
    // The value stored under name (exact letters), nil when never set.
    Variant Get(const std::string& name) const;
    // Stores value under name, replacing a value stored before.
    void Set(const std::string& name, Variant value);

private:
    std::vector<std::pair<std::string, Variant>> m_values;
};

// The base of every control: its name, bounds, locks and the settings that all controls share.
// Events 0 to 14 are declared here; a control's own class adds events from 15 on.
class RectControl : public Object {
public:
    // The events that every control inherits, numbered 0 to 14.
    static constexpr int kInheritedEvents = 15;

    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // The construction without arguments; the settings come from the property list after it.
    virtual void Constructor();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);

    int32_t Left() const { return m_left; }
    int32_t Top() const { return m_top; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    void SetLeft(int32_t v);
    void SetTop(int32_t v);
    void SetWidth(int32_t v);
    void SetHeight(int32_t v);

    bool LockLeft() const { return m_lockLeft; }
    bool LockTop() const { return m_lockTop; }
    bool LockRight() const { return m_lockRight; }
    bool LockBottom() const { return m_lockBottom; }
    void SetLockLeft(bool v) { m_lockLeft = v; }
    void SetLockTop(bool v) { m_lockTop = v; }
    void SetLockRight(bool v) { m_lockRight = v; }
    void SetLockBottom(bool v) { m_lockBottom = v; }

    // True on a new control.
    bool Enabled() const { return m_enabled; }
    bool Visible() const { return m_visible; }
    void SetEnabled(bool on);
    void SetVisible(bool on);

    // The name of the containing control, empty for a control placed on the window.
    const std::string& InitialParent() const { return m_initialParent; }
    void SetInitialParent(std::string parent) { m_initialParent = std::move(parent); }

    // A setting with no behaviour of its own here (Index, TabIndex, HelpTag, TextFont, Bold,
    // DataSource, ...), by its declared name; nil when never set.
    Variant Setting(const std::string& name) const { return m_settings.Get(name); }
    void SetSetting(const std::string& name, Variant value);
    // A Boolean or Integer setting, or `otherwise` when never set.
    bool BoolSetting(const std::string& name, bool otherwise = false) const;
    int32_t IntegerSetting(const std::string& name, int32_t otherwise = 0) const;

    // Moves and stretches the control by its locks when its window grows by dW and dH: locked
    // on both edges of an axis it stretches, locked only on the far edge (right, bottom) it
    // moves, otherwise it stays. Sizes are not clipped, so shrinking and growing back restores
    // the bounds exactly.
    void ApplyWindowResize(int32_t dW, int32_t dH);

    // The native peer, if a backend made one; the control tells it of every change.
    void SetPeer(std::shared_ptr<Peer> peer) { m_peer = std::move(peer); }
    Peer* NativePeer() const { return m_peer.get(); }

protected:
    void Notify(Change what, int row = -1, int column = -1) const {
        if (m_peer) m_peer->Changed(what, row, column);
    }

private:
    std::string m_name;
    int32_t m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    bool m_lockLeft = false, m_lockTop = false, m_lockRight = false, m_lockBottom = false;
    bool m_enabled = true, m_visible = true;
    std::string m_initialParent;
    SettingsStore m_settings;
    std::shared_ptr<Peer> m_peer;
};

// A declared property whose setter runs set(object as C, value); raises RuntimeException when
// the object is not a C.
template <class C, class Set>
PropertyDecl DeclareProperty(std::string name, PropertyType type, Set set) {
    return {std::move(name), type, [set](Object& object, const Variant& value) {
                auto* typed = dynamic_cast<C*>(&object);
                if (!typed) throw RuntimeException("property set on an object of another class");
                set(*typed, value);
            }};
}

// A declared control property without behaviour: the value goes to the control's settings
// under the declared name.
PropertyDecl StoredProperty(std::string name, PropertyType type);

// The font properties (TextFont, Bold, Italic, Underline) of the controls that show text.
std::vector<PropertyDecl> FontProperties();

// The data-binding properties (DataSource, DataField).
std::vector<PropertyDecl> DataBindingProperties();

// Joins property tables in order.
std::vector<PropertyDecl> JoinProperties(std::vector<std::vector<PropertyDecl>> parts);

}  // namespace platform
