/*
 * Cuts a literal list of names into views paired with values and searches them linearly both ways;
 * the first listed wins where two share a value.
 */
#include "engine/core/describe/Enum.h"

#include <algorithm>

namespace Vorn {

std::optional<std::int64_t> EnumInfo::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

std::string_view EnumInfo::NameOf(std::int64_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

void EnumInfo::Add(std::string_view& names, std::int64_t value) {
    // Skips the separators before the name: from ", Male, All" it takes Male and leaves ", All".
    names.remove_prefix(names.find_first_not_of(", "));
    _members.push_back({names.substr(0, names.find_first_of(", ")), value});
    names.remove_prefix(_members.back().name.size());
}

}  // namespace Vorn
