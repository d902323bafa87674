#pragma once

#include <vector>

#include "data/GameEnums.h"

namespace Vorn {
struct CatalogueCSVData;
}

/// The four catalogues, asked by kind of list.
namespace Vorn::ItemCatalogue {

/// What a list shows, in order and each once. In a mission the stage's own items lead. Only parts and motions have a
/// gender, and they start with the take-off cell.
std::vector<int> GetIndexList(ThumbnailType type, Gender gender, Parts parts, bool isMission);
/// Null when there is none.
const CatalogueCSVData* RowOf(ThumbnailType type, int index);
/// Its items are rows of the decoration table.
bool IsDecoration(ThumbnailType type);

}  // namespace Vorn::ItemCatalogue
