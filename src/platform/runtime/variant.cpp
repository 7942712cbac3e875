/*
 * Implements checked access, hashing and text conversion for the boxed value. The accessors go
 * through Get, which turns a mismatch of the held type into a RuntimeException naming the wanted
 * kind. Kinds are not converted into each other, except that a 32-bit integer widens in Int64Value
 * and nil reads as a null object. VariantToString switches on the kind first, then uses the same
 * accessors.
 */
#include "platform/runtime/variant.h"

#include <charconv>
#include <functional>

#include "platform/runtime/exceptions.h"
#include "platform/text/keyedhash.h"

namespace platform {

namespace {

template <class T>
const T& Get(const auto& value, const char* kind) {
    if (const T* p = std::get_if<T>(&value)) return *p;
    throw RuntimeException(std::string("the variant holds no ") + kind);
}

}  // namespace

bool Variant::BooleanValue() const { return Get<bool>(m_value, "Boolean"); }
int32_t Variant::IntegerValue() const { return Get<int32_t>(m_value, "Integer"); }
int64_t Variant::Int64Value() const {
    if (const int32_t* p = std::get_if<int32_t>(&m_value)) return *p;
    return Get<int64_t>(m_value, "Int64");
}
double Variant::DoubleValue() const { return Get<double>(m_value, "Double"); }
const std::string& Variant::StringValue() const { return Get<std::string>(m_value, "String"); }

std::shared_ptr<Object> Variant::ObjectValue() const {
    if (IsNil()) return nullptr;
    return Get<std::shared_ptr<Object>>(m_value, "object");
}

size_t Variant::Hash() const {
    return std::visit(
        [this](const auto& v) -> size_t {
            using T = std::decay_t<decltype(v)>;
            // Mixing in the index of the held alternative tells kinds apart: Integer 5 (index 2)
            // and Int64 5 (index 3) compare unequal, though std::hash may give both the same
            // value.
            size_t kind = m_value.index() * 0x9E3779B97F4A7C15ull;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return kind;
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Texts are the keys that come from outside (file names): a keyed hash.
                return kind ^ KeyedHash(v);
            } else {
                return kind ^ std::hash<T>{}(v);
            }
        },
        m_value);
}

Variant StringToVariant(std::string s) { return Variant(std::move(s)); }

std::string VariantToString(const Variant& v) {
    switch (v.Type()) {
        case Variant::Kind::Nil:
            return {};
        case Variant::Kind::Boolean:
            return v.BooleanValue() ? "True" : "False";
        case Variant::Kind::Integer:
        case Variant::Kind::Int64:
            return std::to_string(v.Int64Value());
        case Variant::Kind::Double: {
            char buffer[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, whatever the locale: 0.1 gives "0.1" and 2.0 gives "2". It adds no
            // terminator, so result.ptr marks the end.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, v.DoubleValue());
            return std::string(buffer, result.ptr);
        }
        case Variant::Kind::String:
            return v.StringValue();
        case Variant::Kind::Object:
            break;
    }
    throw RuntimeException("an object cannot be converted to text");
}

}  // namespace platform
