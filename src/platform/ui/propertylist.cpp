/*
 * Turns a byte string of entries, each a name, one space and a value, into setter calls on an
 * object. SetProperties first has ReadPropertyList decode the whole string and only then runs the
 * setters, so a format error leaves the object untouched. ListReader goes through the string once
 * with a single position that each step leaves on the first unread byte. The class table, not the
 * string, gives a value's type and so its width; format errors leave through Fail.
 */
#include "platform/ui/propertylist.h"

#include <cstdint>

#include "platform/runtime/exceptions.h"

namespace platform {

namespace {

bool IsNameByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Walks one list, keeping the position and the start of the entry being read for messages.
class ListReader {
public:
    ListReader(const ClassTable& table, std::string_view list) : m_table(table), m_list(list) {}

    std::vector<PropertyEntry> ReadAll() {
        std::vector<PropertyEntry> entries;
        while (m_pos < m_list.size()) {
            // Fail reads both fields, so they are reset before the entry is read; otherwise an
            // error inside a name would be reported under the name of the entry before.
            m_entryBegin = m_pos;
            m_entryName.clear();
            PropertyEntry entry = ReadEntry();
            for (const PropertyEntry& earlier : entries) {
                // Compares the declarations found, not the spellings, so "width" after "Width"
                // counts as a repeat.
                if (earlier.property == entry.property) {
                    Fail("sets property \"" + entry.property->name +
                         "\" a second time (first at byte offset " + std::to_string(earlier.begin) +
                         ")");
                }
            }
            entries.push_back(std::move(entry));
        }
        return entries;
    }

private:
    PropertyEntry ReadEntry() {
        PropertyEntry entry;
        entry.begin = m_pos;
        entry.name = ReadName();
        m_entryName = entry.name;
        entry.property = m_table.FindProperty(entry.name);
        if (!entry.property) Fail("names no property of class \"" + m_table.name + "\"");
        if (!entry.property->set) Fail("names a property without a setter");
        entry.value = ReadValue(entry.property->type);
        entry.end = m_pos;
        return entry;
    }

    std::string ReadName() {
        size_t start = m_pos;
        while (m_pos < m_list.size() && IsNameByte(m_list[m_pos])) ++m_pos;
        std::string name(m_list.substr(start, m_pos - start));
        // This test must come before the next one, which reads the byte at m_pos.
        if (m_pos == m_list.size()) {
            m_entryName = name;
            Fail("ends before the space behind its name");
        }
        if (m_list[m_pos] != ' ') {
            m_entryName = name;
            Fail("has a byte other than a letter or an underscore in its name, at byte offset " +
                 std::to_string(m_pos));
        }
        if (name.empty()) Fail("has an empty name");
        ++m_pos;  // the space
        return name;
    }

    Variant ReadValue(PropertyType type) {
        switch (type) {
            case PropertyType::Boolean: {
                unsigned char byte = Take(1)[0];
                if (byte > 1) Fail("has a Boolean byte " + std::to_string(byte) + ", not 0 or 1");
                return Variant(byte == 1);
            }
            case PropertyType::Integer:
            case PropertyType::Enumeration:
                // The cast restores the sign: bytes FF FF FF FF read as 4294967295 and become -1,
                // while 00 00 03 E8 gives 1000.
                return Variant(static_cast<int32_t>(BigEndian(Take(4))));
            case PropertyType::Color:
                return Variant(static_cast<int32_t>(BigEndian(Take(3))));
            case PropertyType::String: {
                // The count is taken in a statement of its own because it sets the length of the
                // next Take: 00 00 00 02 'H' 'i' gives "Hi", and a count of 0 gives an empty text.
                uint32_t count = BigEndian(Take(4));
                return Variant(std::string(Take(count)));
            }
            case PropertyType::Single:
            case PropertyType::ObjectRef:
                break;
        }
        Fail("names a property whose type a property list cannot carry");
    }

    // The next count bytes; raises when fewer remain.
    std::string_view Take(size_t count) {
        // m_pos never exceeds the size, so the subtraction cannot wrap, whereas m_pos + count
        // could where size_t has 32 bits.
        if (count > m_list.size() - m_pos) {
            Fail("has a value of " + std::to_string(count) + " bytes at byte offset " +
                 std::to_string(m_pos) + " that runs past the end of the list (" +
                 std::to_string(m_list.size()) + " bytes)");
        }
        std::string_view bytes = m_list.substr(m_pos, count);
        m_pos += count;
        return bytes;
    }

    static uint32_t BigEndian(std::string_view bytes) {
        uint32_t value = 0;
        // Without the cast to unsigned char, a byte such as E8 could be negative and its sign bits
        // would overwrite the bytes already shifted in.
        for (char c : bytes) value = (value << 8) | static_cast<unsigned char>(c);
        return value;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        std::string entry = m_entryName.empty() ? "the entry" : "entry \"" + m_entryName + "\"";
        throw RuntimeException("malformed property list: " + entry + " at byte offset " +
                               std::to_string(m_entryBegin) + " " + problem);
    }

    const ClassTable& m_table;
    std::string_view m_list;
    size_t m_pos = 0;
    size_t m_entryBegin = 0;
    std::string m_entryName;
};

}  // namespace

std::vector<PropertyEntry> ReadPropertyList(const ClassTable& table, std::string_view list) {
    return ListReader(table, list).ReadAll();
}

void SetProperties(Object& object, std::string_view list) {
    // Class() is virtual, so the names are looked up in the table of the object's own class even
    // through an Object reference.
    for (const PropertyEntry& entry : ReadPropertyList(object.Class(), list)) {
        entry.property->set(object, entry.value);
    }
}

}  // namespace platform
