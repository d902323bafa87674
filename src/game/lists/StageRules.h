#pragma once

#include "game/lists/items/ThumbnailScrollInfo.h"

/// What the mission stage that is being played asks of the lists. Outside the mission mode every answer is false.
namespace Vorn::StageRules {

/// Such an item is marked, and needs no video.
bool Recommends(const ThumbnailScrollInfo& item);
bool Forbids(const ThumbnailScrollInfo& item);
bool ForbidsOwnCharacters();

}  // namespace Vorn::StageRules
