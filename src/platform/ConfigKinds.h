#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Value.h"

/// The kinds of value that the configuration knows. assets/config.yaml tags each of its values with one, as in
/// `stall: !seconds 8`, and a value given in its place must be of the same kind.
namespace Vorn::ConfigKinds {

/// What a value of the kind is, as an error puts it: "a number of seconds above 0". Nothing for a kind there is not.
std::optional<std::string_view> Expected(std::string_view kind);
/// Whether `value` is of the kind, which must be one there is.
bool Fits(std::string_view kind, const Value& value);

}  // namespace Vorn::ConfigKinds
