#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Vorn::Yaml {

/// Reads one document. `file` is the name that errors give, now and when the values are used. Throws DataError, also
/// for a key that a map has twice. Safe on any thread.
Value Parse(std::string_view text, std::string file);

}  // namespace Vorn::Yaml
