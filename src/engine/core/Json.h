#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Vorn::Json {

enum class Layout { OneLine, Indented };

/// Throws DataError, which names `file`, for anything but well-formed UTF-8 JSON of a sane depth.
Value Parse(std::string_view text, std::string file);

/// Always gives text that Parse accepts: invalid UTF-8 is replaced, and a number that is not finite becomes 0.
std::string Write(const Value& value, Layout layout = Layout::OneLine);

}  // namespace Vorn::Json
