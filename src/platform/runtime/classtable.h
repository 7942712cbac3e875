#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/object.h"

namespace platform {

// An introspection attribute; "Hidden" carries no value, "__Scope" the value "Public".
struct Attribute {
    std::string name;
    std::optional<std::string> value;
    friend bool operator==(const Attribute&, const Attribute&) = default;
};

// The reflection record of a method, an event handler or an accessor.
struct MemberRecord {
    std::string name;
    std::string signature;  // "%result%params", e.g. "%o<Listbox>%" or "%%o<SegmentedControl>i4"
    std::vector<Attribute> attributes;
};

// The reflection record of a field (a property without accessors).
struct FieldRecord {
    std::string name;
    std::string type;  // e.g. "o<XmlDocument>"
    std::vector<Attribute> attributes;
};

// The value types that a property list can carry, and the ones it never does.
enum class PropertyType { Boolean, Integer, Enumeration, Color, String, Single, ObjectRef };

// A property that a property list may set: its name, its declared type and its setter. Values
// arrive as a Boolean, an Integer (Integer, Enumeration; Color as 0xRRGGBB) or a String variant.
struct PropertyDecl {
    std::string name;
    PropertyType type;
    std::function<void(Object&, const Variant&)> set;
};

// A handler that a class binds to one of its events by number.
struct EventBinding {
    int event;
    std::string handler;
    std::function<Variant(Object&, const Arguments&)> invoke;
};

// A class of the runtime: what objects of it hold and offer, and how to make one.
struct ClassTable {
    std::string name;                        // registered name, e.g. "Window1.Window1"
    const ClassTable* base = nullptr;        // nil only for "Object"
    std::vector<FieldRecord> fields;         // own fields, in order, after the base's
    std::vector<std::string> dispatchOrder;  // every virtual operation in dispatch order
    std::vector<std::string> events;         // own events; numbering continues the base's
    std::vector<MemberRecord> members;       // reflection records of the own members, in order
    std::vector<Attribute> attributes;       // attributes of the class itself
    std::vector<EventBinding> eventBindings; // own bindings of (inherited) events
    std::vector<PropertyDecl> properties;    // own declared properties, for property lists
    std::function<std::shared_ptr<Object>()> factory;  // a new object; no constructor run

    // The number of events, inherited ones included.
    int EventCount() const;
    // The name of event `number`, counting inherited events first; empty when out of range.
    std::string EventName(int number) const;
    // The number of the event of that name, or -1.
    int EventNumber(std::string_view eventName) const;
    // The binding of event `number` in this class or the nearest base, or nil.
    const EventBinding* FindBinding(int number) const;
    // The declared property of that name, letter case ignored, here or in a base; or nil.
    const PropertyDecl* FindProperty(std::string_view propertyName) const;
    // True when this class is `other` or derives from it.
    bool IsA(const ClassTable& other) const;
};

// Registers a class table under its name and returns the registered table, which lives until
// process end. Raises RuntimeException when the name is already registered.
const ClassTable& RuntimeNewClass(ClassTable table);

// The registered class of that name, or nil.
const ClassTable* RuntimeFindClass(std::string_view name);

// A new object of the class, its constructor not yet run. Raises RuntimeException when the
// class cannot make objects.
std::shared_ptr<Object> RuntimeNewObject(const ClassTable& table);

// The standard "__Scope" = "Public" attribute.
inline Attribute PublicScope() { return {"__Scope", "Public"}; }

}  // namespace platform
