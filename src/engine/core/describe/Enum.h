#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Vorn {

/// The names of an enumeration's members.
class EnumInfo {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    /// `names` is a literal that lists the names between commas, in the order of `values`.
    template <class E>
    EnumInfo(std::string_view names, std::initializer_list<E> values) {
        for (const E value : values) Add(names, static_cast<std::int64_t>(value));
    }

    const std::vector<Member>& Members() const { return _members; }
    std::optional<std::int64_t> Find(std::string_view name) const;
    /// Empty for a value that has no name.
    std::string_view NameOf(std::int64_t value) const;

private:
    void Add(std::string_view& names, std::int64_t value);

    std::vector<Member> _members;
};

/// Gives an enumeration's members their names in data. It goes after the enumeration, at namespace scope:
///
///     VORN_ENUM(Gender, None, Male, Female, All)
#define VORN_ENUM(E, ...)                                                \
    inline const ::Vorn::EnumInfo& DescribeEnum(E) {                     \
        using enum E;                                                    \
        static const ::Vorn::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__}); \
        return info;                                                     \
    }

template <class E>
concept NamedEnum = requires(E value) {
    DescribeEnum(value);
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace Vorn
