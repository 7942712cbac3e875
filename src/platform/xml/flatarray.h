#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace platform {

// A growable array of trivially copyable values in one heap block, grown by doubling with
// realloc: a block the allocator maps on its own (a large tree's nodes, its text) then grows by
// remapping its pages instead of copying them into fresh ones. Running out of memory raises
// std::bad_alloc and leaves the array as it was. Not copyable; moving empties the source.
template <class T>
class FlatArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    FlatArray() = default;
    ~FlatArray() { std::free(m_data); }
    FlatArray(FlatArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)),
          m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    FlatArray& operator=(FlatArray&& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    FlatArray(const FlatArray&) = delete;
    FlatArray& operator=(const FlatArray&) = delete;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    size_t capacity() const { return m_capacity; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T& back() { return m_data[m_size - 1]; }
    const T& back() const { return m_data[m_size - 1]; }

    void push_back(const T& value) {
        if (m_size == m_capacity) Reallocate(Grown(m_size + 1));
        m_data[m_size++] = value;
    }

    // Appends count values copied from values.
    void Append(const T* values, size_t count) {
        if (count > m_capacity - m_size) Reallocate(Grown(m_size + count));
        if (count > 0) std::memcpy(m_data + m_size, values, count * sizeof(T));
        m_size += count;
    }

    // Cuts the array to its first size values.
    void Truncate(size_t size) {
        if (size < m_size) m_size = size;
    }

    // Makes the array size values long; the values past the old size are zero.
    void ResizeZeroed(size_t size) {
        if (size > kMaxSize) throw std::length_error("FlatArray: too long");
        if (size > m_capacity) Reallocate(size);
        if (size > m_size) std::memset(m_data + m_size, 0, (size - m_size) * sizeof(T));
        m_size = size;
    }

    // Gives back the unused capacity; realloc shrinks a mapped block in place.
    void ShrinkToFit() {
        if (m_size == m_capacity) return;
        if (m_size == 0) {
            std::free(std::exchange(m_data, nullptr));
            m_capacity = 0;
            return;
        }
        Reallocate(m_size);
    }

private:
    static constexpr size_t kMaxSize = (~size_t{0} / 2) / sizeof(T);

    size_t Grown(size_t needed) const {
        if (needed > kMaxSize) throw std::length_error("FlatArray: too long");
        size_t doubled = m_capacity < 64 ? 64 : m_capacity * 2;
        return doubled > kMaxSize ? kMaxSize : (doubled < needed ? needed : doubled);
    }

    void Reallocate(size_t capacity) {
        void* grown = std::realloc(m_data, capacity * sizeof(T));
        if (!grown) throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_capacity = capacity;
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

}  // namespace platform
