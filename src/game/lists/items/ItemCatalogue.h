#pragma once

#include <vector>

#include "data/GameEnums.h"
#include "engine/render/sprite/Sprite.h"

/// The four catalogues and the unlock record, asked by kind of list. An item without a row is of no kind and not new.
namespace Vorn::ItemCatalogue {

/// What a list shows, in order and each once. In a mission the stage's own items lead. Only parts and motions have a
/// gender, and they start with the take-off cell.
std::vector<int> GetIndexList(ThumbnailType type, Gender gender, Parts parts, bool isMission);
/// Null when there is none.
Asset<Sprite> GetThumbnailSprite(ThumbnailType type, int index);

bool IsPackageItem(ThumbnailType type, int index);
bool IsADPackageItem(ThumbnailType type, int index);
bool IsRewardItem(ThumbnailType type, int index);
bool IsADItem(ThumbnailType type, int index);
bool IsNewItem(ThumbnailType type, int index);
/// The player has unlocked it with a video.
bool IsADPurchaseItem(ThumbnailType type, int index);
inline bool NeedsVideo(ThumbnailType type, int index) {
    return IsADItem(type, index) && !IsADPurchaseItem(type, index);
}
/// It came as a reward or in a package within the last day.
bool IsAcquireOneDayItem(ThumbnailType type, int index);

// Every item and thumbnail is built into the game.
constexpr bool IsDefaultResource(ThumbnailType /*type*/, int /*index*/) { return true; }
constexpr bool IsValidThumbnailBundle(ThumbnailType /*type*/, int /*index*/) { return true; }

}  // namespace Vorn::ItemCatalogue
