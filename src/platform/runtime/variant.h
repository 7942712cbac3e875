#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace platform {

class Object;

// A boxed value: nil, Boolean, 32- or 64-bit Integer, Double, String or an object reference.
// Cheap to copy; an object is held by a counted reference.
class Variant {
public:
    enum class Kind { Nil, Boolean, Integer, Int64, Double, String, Object };

    Variant() = default;
    Variant(bool b) : m_value(b) {}
    Variant(int32_t i) : m_value(i) {}
    Variant(int64_t i) : m_value(i) {}
    Variant(double d) : m_value(d) {}
    Variant(std::string s) : m_value(std::move(s)) {}
    Variant(const char* s) : m_value(std::string(s)) {}
    template <class T>
    Variant(std::shared_ptr<T> o) : m_value(std::shared_ptr<Object>(std::move(o))) {}

    Kind Type() const { return static_cast<Kind>(m_value.index()); }
    bool IsNil() const { return Type() == Kind::Nil; }

    // Each accessor raises RuntimeException when the variant holds another kind.
    bool BooleanValue() const;
    int32_t IntegerValue() const;
    int64_t Int64Value() const;
    double DoubleValue() const;
    const std::string& StringValue() const;
    // The object held, or nil when the variant is nil.
    std::shared_ptr<Object> ObjectValue() const;

    // Same kind and same value; objects compare by identity, strings byte for byte.
    friend bool operator==(const Variant& a, const Variant& b) { return a.m_value == b.m_value; }
    size_t Hash() const;

private:
    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string,
                 std::shared_ptr<Object>>
        m_value;
};

// The variant holding the text s.
Variant StringToVariant(std::string s);

// The text of v: a String as it is, a number in decimal, a Boolean as "True" or "False", nil as
// the empty text; raises RuntimeException for an object.
std::string VariantToString(const Variant& v);

struct VariantHash {
    size_t operator()(const Variant& v) const { return v.Hash(); }
};

}  // namespace platform
