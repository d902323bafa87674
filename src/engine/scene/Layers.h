#pragma once

#include <optional>
#include <string_view>

/// The names of object layers, which cameras choose among, and of sorting layers, which are drawn in the order of their
/// indexes. The resource "Layers" lists both; without it each has only "Default", index 0.
namespace Vorn::Layers {

std::optional<int> Find(std::string_view name);
std::optional<int> FindSorting(std::string_view name);

/// These throw DataError for a name that is not listed.
int Index(std::string_view name);
int SortingIndex(std::string_view name);

}  // namespace Vorn::Layers
