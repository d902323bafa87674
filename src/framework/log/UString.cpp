#include "framework/log/UString.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/log/Spelling.h"

namespace Vorn {

namespace {

template <class Spell>
std::int64_t Measure(Spell spell) {
    std::int64_t count = 0;
    spell(Spelling([&count](char16_t) { ++count; }));
    return count;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    EncodeUtf8(text, std::back_inserter(bytes));
    return bytes;
}

}  // namespace

TextArgument::TextArgument(const UString& text) : value(text.UnsafeText().substr(0, text.Length())) {}

std::string UString::ToString() const { return ToUtf8(UnsafeText().substr(0, _length)); }

void UString::Require(std::int64_t length) const {
    if (length > Capacity()) throw std::out_of_range(fmt::format("Out of capacity. {} > {}", length, Capacity()));
}

void UString::Set(std::u16string_view src, int srcOffset, int destOffset, int length) {
    if (std::min({srcOffset, destOffset, length}) < 0 || std::int64_t{srcOffset} + length > std::ssize(src)) {
        throw std::out_of_range("A position lies outside its text");
    }
    Require(std::int64_t{destOffset} + length);
    std::u16string::traits_type::move(_text.data() + destOffset, src.data() + srcOffset, length);
    _length = std::max(_length, destOffset + length);
}

void UString::Clear() {
    std::fill_n(_text.begin(), _length, u'\0');
    _length = 0;
}

template <class Spell>
UString& UString::Write(Spell spell) {
    Require(_length + Measure(spell));
    spell(Spelling([this](char16_t c) {
        Require(_length + 1);  // An object need not spell the same twice.
        _text[_length++] = c;
    }));
    return *this;
}

UString& UString::Append(const TextArgument& value) {
    return Write([&](auto spelling) { spelling.Argument(value); });
}

UString& UString::AppendFormat(std::string_view format, std::span<const TextArgument> arguments) {
    return Write([&](auto spelling) { spelling.Format(format, arguments); });
}

int UString::_cnt(const TextArgument& value) {
    return static_cast<int>(Measure([&](auto spelling) { spelling.Argument(value); }));
}

std::string UString::Format(std::string_view format, std::span<const TextArgument> arguments) {
    std::u16string text;
    Spelling([&text](char16_t c) { text += c; }).Format(format, arguments);
    return ToUtf8(text);
}

}  // namespace Vorn
