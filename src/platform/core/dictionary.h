#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/classtable.h"
#include "platform/runtime/object.h"
#include "platform/runtime/variant.h"

namespace platform {

// A key and a value.
class Pair : public Object {
public:
    Pair(Variant left, Variant right) : m_left(std::move(left)), m_right(std::move(right)) {}
    const Variant& Left() const { return m_left; }
    const Variant& Right() const { return m_right; }

private:
    Variant m_left;
    Variant m_right;
};

// An array of variants as Keys and Values give it: shared and never changed once given out.
using VariantArray = std::shared_ptr<const std::vector<Variant>>;

// A map from keys to values in insertion order. Keys are equal when they are the same kind and
// value (texts byte for byte, so letter case counts). Storing under a present key replaces its
// value in place, keeping its position.
class Dictionary : public Object {
public:
    // The class table "Dictionary", registered on first use; its factory makes an empty one.
    static const ClassTable& Lookup();
    const ClassTable& Class() const override { return Lookup(); }

    // Fills the dictionary from the pairs, in order; an empty list gives an empty dictionary.
    // Raises NilObjectException for a nil pair.
    void Constructor(const std::vector<std::shared_ptr<Pair>>& entries = {});

    // The number of entries.
    int32_t Count() const { return static_cast<int32_t>(m_keys.size()); }
    // True when an entry is stored under key.
    bool HasKey(const Variant& key) const;
    // The value stored under key; raises RuntimeException (a key not found) when absent.
    Variant Value(const Variant& key) const;
    // The assignment form: stores value under key.
    void SetValue(const Variant& key, Variant value);
    // Takes the key's entry out; raises RuntimeException when absent.
    void Remove(const Variant& key);
    // Takes every entry out.
    void Clear();

    // All keys and all values, in one and the same order. The arrays are made once per change
    // of the dictionary and shared, so reading them repeatedly costs nothing.
    VariantArray Keys() const;
    VariantArray Values() const;

private:
    std::vector<Variant> m_keys;
    std::vector<Variant> m_values;
    std::unordered_map<Variant, size_t, VariantHash> m_index;
    mutable VariantArray m_keysArray;
    mutable VariantArray m_valuesArray;
};

}  // namespace platform
