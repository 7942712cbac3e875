#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"

namespace platform {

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

// A declared property handed to a member setter of C: an Integer, a Boolean or a String by the
// setter's parameter type.
template <class C>
PropertyDecl MemberProperty(std::string name, void (C::*set)(int32_t)) {
    return DeclareProperty<C>(std::move(name), PropertyType::Integer,
                              [set](C& c, const Variant& v) { (c.*set)(v.IntegerValue()); });
}

template <class C>
PropertyDecl MemberProperty(std::string name, void (C::*set)(bool)) {
    return DeclareProperty<C>(std::move(name), PropertyType::Boolean,
                              [set](C& c, const Variant& v) { (c.*set)(v.BooleanValue()); });
}

template <class C>
PropertyDecl MemberProperty(std::string name, void (C::*set)(std::string)) {
    return DeclareProperty<C>(std::move(name), PropertyType::String,
                              [set](C& c, const Variant& v) { (c.*set)(v.StringValue()); });
}

// A declared property without behaviour: the value goes to C's settings (C::SetSetting) under
// the declared name.
template <class C>
PropertyDecl SettingProperty(std::string name, PropertyType type) {
    std::string key = name;
    return DeclareProperty<C>(std::move(name), type,
                              [key](C& c, const Variant& v) { c.SetSetting(key, v); });
}

// Joins property tables in order.
std::vector<PropertyDecl> JoinProperties(std::vector<std::vector<PropertyDecl>> parts);

}  // namespace platform
