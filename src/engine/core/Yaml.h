#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Vorn::Yaml {

/// Is told of each value that carries a tag of its own, as `stall: !seconds 8` does: the keys that lead to it from the
/// top, joined by dots ("content.stall"), and the tag without its '!'. Values inside lists are not looked into.
using Tagged = std::function<void(const std::string& keys, std::string_view tag)>;

/// Reads one document. `file` is the name that errors give, now and when the values are used. A tagged scalar reads as
/// an untagged one would. Throws DataError, also for a key that a map has twice, and for aliases that would make far
/// more than the text holds. Safe on any thread.
Value Parse(std::string_view text, std::string file, const Tagged& tagged = {});

}  // namespace Vorn::Yaml
