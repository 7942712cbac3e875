#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"

namespace platform {

// One decoded entry of a property list.
struct PropertyEntry {
    std::string name;                        // the name as the list writes it
    const PropertyDecl* property = nullptr;  // the declaration it matched, never nil
    Variant value;                           // Boolean, Integer (Color as 0xRRGGBB) or String
    size_t begin = 0;                        // offset of the name's first byte
    size_t end = 0;                          // offset one past the value's last byte
};

// Decodes a whole property list against the declared properties of table (names matched
// without regard to case, inherited properties included). The list is read by its length, zero
// bytes included. Raises RuntimeException naming the entry and its byte offset when the list is
// malformed: an empty or invalid name, no space behind a name, a name that no property has, a
// property that a list cannot set, a value that runs past the end, a Boolean byte other than
// 0 or 1, or one property named twice.
std::vector<PropertyEntry> ReadPropertyList(const ClassTable& table, std::string_view list);

// Applies a property list to object (_SetProperties): the whole list is checked first, so a
// malformed list raises RuntimeException and sets nothing; then every entry is set in list
// order. An exception from a setter passes on, leaving the entries before it set.
void SetProperties(Object& object, std::string_view list);

}  // namespace platform
