/*
 * Keeps entries in insertion order in two parallel vectors, keys and values, with a hash index
 * that maps a key to its position in both. Lookups go through the index, so a change must leave
 * the three in step. The arrays handed out are snapshots, built on first request and dropped when
 * a change outdates them; one that a caller still holds keeps its old contents.
 */
#include "platform/core/dictionary.h"

#include "platform/runtime/exceptions.h"
#include "platform/runtime/nil.h"

namespace platform {

const ClassTable& Dictionary::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "Dictionary",
        .base = &ObjectClass(),
        .factory = [] { return std::make_shared<Dictionary>(); },
    });
    return table;
}

void Dictionary::Constructor(const std::vector<std::shared_ptr<Pair>>& entries) {
    Clear();
    // A key that occurs twice ends with the later value at the earlier position.
    for (const auto& entry : entries) {
        const Pair& pair = Deref(entry);
        SetValue(pair.Left(), pair.Right());
    }
}

bool Dictionary::HasKey(const Variant& key) const { return m_index.count(key) != 0; }

Variant Dictionary::Value(const Variant& key) const {
    auto it = m_index.find(key);
    if (it == m_index.end()) throw RuntimeException("key not found in the dictionary");
    return m_values[it->second];
}

void Dictionary::SetValue(const Variant& key, Variant value) {
    // The size before the push is the position the new entry takes; try_emplace leaves a present
    // key's position alone.
    auto [it, inserted] = m_index.try_emplace(key, m_keys.size());
    if (inserted) {
        m_keys.push_back(key);
        m_values.push_back(std::move(value));
        m_keysArray.reset();
    } else {
        m_values[it->second] = std::move(value);
    }
    m_valuesArray.reset();
}

// Renumbering makes this linear: removing position 1 of 4 turns positions 2 and 3 into 1 and 2.
void Dictionary::Remove(const Variant& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) throw RuntimeException("key not found in the dictionary");
    size_t position = it->second;
    m_index.erase(it);
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(position));
    m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(position));
    // The entries behind the removed one move up by one.
    for (size_t i = position; i < m_keys.size(); ++i) m_index[m_keys[i]] = i;
    m_keysArray.reset();
    m_valuesArray.reset();
}

void Dictionary::Clear() {
    m_keys.clear();
    m_values.clear();
    m_index.clear();
    m_keysArray.reset();
    m_valuesArray.reset();
}

VariantArray Dictionary::Keys() const {
    if (!m_keysArray) m_keysArray = std::make_shared<const std::vector<Variant>>(m_keys);
    return m_keysArray;
}

VariantArray Dictionary::Values() const {
    if (!m_valuesArray) m_valuesArray = std::make_shared<const std::vector<Variant>>(m_values);
    return m_valuesArray;
}

}  // namespace platform
