#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace Vorn {

/// A number of a score or an instrument. Throws DataError unless it lies from `least` to `most`.
double ScoreNumber(const Value& value, double least, double most);

/// The same for a member of `map` that may be left out.
double ScoreNumber(const Value& map, std::string_view key, double fallback, double least, double most);

}  // namespace Vorn
