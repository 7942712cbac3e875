#include "platform/ui/textfield.h"

#include <memory>
#include <string_view>

namespace platform {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at s[i], or 1 for a byte that starts none, so
// that characters are counted as the text functions count them.
size_t CharLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = byte(i);
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length <= 1 || i + length > s.size()) return 1;
    unsigned char second = byte(i + 1);
    // Overlong forms, surrogates and values above U+10FFFF are not characters.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 1;
    for (size_t k = i + 2; k < i + length; ++k) {
        if (!IsContinuation(byte(k))) return 1;
    }
    return length;
}

// The first n characters of text.
std::string FirstCharacters(const std::string& text, int32_t n) {
    size_t offset = 0;
    for (int32_t count = 0; count < n && offset < text.size(); ++count) {
        offset += CharLength(text, offset);
    }
    return text.substr(0, offset);
}

std::vector<PropertyDecl> TextFieldProperties() {
    using T = PropertyType;
    return JoinProperties({
        {
            StoredProperty("TabStop", T::Boolean),
            StoredProperty("Border", T::Boolean),
            StoredProperty("Password", T::Boolean),
            StoredProperty("UseFocusRing", T::Boolean),
            StoredProperty("TextColor", T::Color),
            StoredProperty("BackColor", T::Color),
            StoredProperty("Format", T::String),
            StoredProperty("CueText", T::String),
            DeclareProperty<TextField>(
                "Text", T::String,
                [](TextField& f, const Variant& v) { f.SetText(v.StringValue()); }),
            StoredProperty("Mask", T::String),
            StoredProperty("ReadOnly", T::Boolean),
            DeclareProperty<TextField>(
                "LimitText", T::Integer,
                [](TextField& f, const Variant& v) { f.SetLimitText(v.IntegerValue()); }),
            StoredProperty("AcceptTabs", T::Boolean),
            StoredProperty("Alignment", T::Integer),
            StoredProperty("AutomaticallyCheckSpelling", T::Boolean),
        },
        FontProperties(),
        DataBindingProperties(),
    });
}

}  // namespace

const ClassTable& TextField::Lookup() {
    static const ClassTable& table = RuntimeNewClass({
        .name = "TextField",
        .base = &RectControl::Lookup(),
        .properties = TextFieldProperties(),
        .factory = [] { return std::make_shared<TextField>(); },
    });
    return table;
}

void TextField::SetText(std::string text) {
    m_text = m_limitText > 0 ? FirstCharacters(text, m_limitText) : std::move(text);
    Notify(Change::Text);
}

void TextField::SetLimitText(int32_t limit) {
    m_limitText = limit;
    Notify(Change::Settings);
    if (m_limitText > 0) {
        std::string cut = FirstCharacters(m_text, m_limitText);
        if (cut.size() != m_text.size()) {
            m_text = std::move(cut);
            Notify(Change::Text);
        }
    }
}

void TextField::SetTextUnit(FontUnits unit) {
    m_textUnit = unit;
    Notify(Change::Settings);
}

}  // namespace platform
