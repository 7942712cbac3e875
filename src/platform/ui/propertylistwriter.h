#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Writes a property list as one constant byte string from readable source:
//
//   constexpr auto kList = propertylist::MakePropertyList(
//       propertylist::Integer("Width", 1000), propertylist::Boolean("Visible", true),
//       propertylist::Color("BackColor", 0xFFFFFF), propertylist::String("Title", "Untitled"));
//   SetProperties(window, kList.View());
//
// Each entry encodes its value by the writer's call; the reader checks the name against the
// receiving class and decodes by that class's declared type, so the two must agree. A name
// that is empty or holds anything but ASCII letters and underscores does not compile.
namespace platform::propertylist {

// N bytes of a list or of one entry; View() gives all of them, zero bytes included.
template <size_t N>
struct Bytes {
    std::array<char, N> data{};
    constexpr std::string_view View() const { return {data.data(), N}; }
};

namespace detail {

// The helpers are constexpr, not consteval: clang 14 rejects a consteval call that takes a
// parameter of the consteval function calling it. They run only inside the consteval writers.
template <size_t NameSize>
constexpr void CheckName(const char (&name)[NameSize]) {
    if (NameSize < 2) throw "a property name is never empty";
    for (size_t i = 0; i + 1 < NameSize; ++i) {
        char c = name[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter) throw "a property name holds only ASCII letters and underscores";
    }
}

// Writes the name and the space; returns the offset where the value goes.
template <size_t NameSize, size_t Total>
constexpr size_t PutName(Bytes<Total>& out, const char (&name)[NameSize]) {
    CheckName(name);
    size_t at = 0;
    for (size_t i = 0; i + 1 < NameSize; ++i) out.data[at++] = name[i];
    out.data[at++] = ' ';
    return at;
}

// Writes the low `count` bytes of value, most significant first.
template <size_t Total>
constexpr void PutBigEndian(Bytes<Total>& out, size_t at, uint32_t value, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        out.data[at + i] = static_cast<char>((value >> (8 * (count - 1 - i))) & 0xFF);
    }
}

}  // namespace detail

// A Boolean entry: one byte, 0 or 1.
template <size_t NameSize>
consteval Bytes<NameSize + 1> Boolean(const char (&name)[NameSize], bool value) {
    Bytes<NameSize + 1> out;
    out.data[detail::PutName(out, name)] = value ? 1 : 0;
    return out;
}

// An Integer entry: four bytes, big-endian two's complement.
template <size_t NameSize>
consteval Bytes<NameSize + 4> Integer(const char (&name)[NameSize], int32_t value) {
    Bytes<NameSize + 4> out;
    detail::PutBigEndian(out, detail::PutName(out, name), static_cast<uint32_t>(value), 4);
    return out;
}

// An enumeration held as a 32-bit integer; encoded as Integer.
template <size_t NameSize>
consteval Bytes<NameSize + 4> Enumeration(const char (&name)[NameSize], int32_t value) {
    return Integer(name, value);
}

// A Color entry from 0xRRGGBB: three bytes, red first.
template <size_t NameSize>
consteval Bytes<NameSize + 3> Color(const char (&name)[NameSize], uint32_t rgb) {
    if (rgb > 0xFFFFFF) throw "a colour is 0xRRGGBB";
    Bytes<NameSize + 3> out;
    detail::PutBigEndian(out, detail::PutName(out, name), rgb, 3);
    return out;
}

// A String entry: a four-byte big-endian byte count, then the text without its terminator.
template <size_t NameSize, size_t TextSize>
consteval Bytes<NameSize + 4 + TextSize - 1> String(const char (&name)[NameSize],
                                                    const char (&text)[TextSize]) {
    Bytes<NameSize + 4 + TextSize - 1> out;
    size_t at = detail::PutName(out, name);
    detail::PutBigEndian(out, at, static_cast<uint32_t>(TextSize - 1), 4);
    for (size_t i = 0; i + 1 < TextSize; ++i) out.data[at + 4 + i] = text[i];
    return out;
}

// The entries one after another, with nothing between or behind them.
template <size_t... Sizes>
consteval Bytes<(Sizes + ... + 0)> MakePropertyList(const Bytes<Sizes>&... entries) {
    Bytes<(Sizes + ... + 0)> out;
    size_t at = 0;
    ((std::copy(entries.data.begin(), entries.data.end(), out.data.begin() + at), at += Sizes),
     ...);
    return out;
}

}  // namespace platform::propertylist
