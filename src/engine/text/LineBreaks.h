#pragma once

#include <string_view>
#include <vector>

namespace Vorn {

/// For each byte of a paragraph, whether a new line may start there.
std::vector<bool> LineBreaks(std::string_view paragraph);

}  // namespace Vorn
