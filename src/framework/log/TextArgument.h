#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Vorn {

class UString;

/// Anything that a UString can write, for the length of one call: it only points at a text or an object.
struct TextArgument {
    /// Any other object, by its ToString().
    struct Object {
        const void* address;
        std::string (*toString)(const void*);
    };

    /// None, written as "null". So is a null pointer.
    TextArgument() = default;
    TextArgument(std::nullptr_t) {}

    /// Narrow text is UTF-8.
    TextArgument(std::string_view text) : value(text) {}
    TextArgument(const std::string& text) : value(std::string_view(text)) {}
    TextArgument(const char* text) {
        if (text) value = std::string_view(text);
    }
    TextArgument(std::u16string_view text) : value(text) {}
    TextArgument(const char16_t* text) {
        if (text) value = std::u16string_view(text);
    }
    TextArgument(const UString& text);

    TextArgument(float number) : value(number) {}
    TextArgument(double number) : value(number) {}

    template <std::integral T>
    TextArgument(T number) {
        if constexpr (std::same_as<T, bool>) {
            value = std::string_view(number ? "True" : "False");
        } else if constexpr (std::same_as<T, char> || std::same_as<T, char16_t>) {
            value = static_cast<char16_t>(static_cast<std::make_unsigned_t<T>>(number));
        } else {
            value = static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number);
        }
    }

    template <class T>
    requires requires(const T& object) { object.ToString(); }
    TextArgument(const T& object)
        : value(Object{&object,
                       [](const void* address) -> std::string { return static_cast<const T*>(address)->ToString(); }}) {
    }

    bool IsNone() const { return value.index() == 0; }

    std::variant<std::monostate, std::string_view, std::u16string_view, char16_t, std::int64_t, std::uint64_t, float,
                 double, Object>
        value;
};

}  // namespace Vorn
