#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows/AvatarAnimationCSVData.h"
#include "engine/render/model/AnimationClip.h"
#include "engine/render/sprite/Sprite.h"

/// Looks up the dolls' motions. A missing row or resource gives null, or an empty name.
namespace Vorn::AvatarAnimationUtility {

constexpr std::string_view AvatarAnimationFolder = "AvatarAnimation";
constexpr std::string_view AvatarAnimationThumbnailFolder = "Textures/AvatarAnimationThumbnail";

const AvatarAnimationCSVData* GetAvatarAnimationInfo(int animationIndex);
/// The visible rows of exactly that gender. The default order is new rows first, then the rest, each from the highest
/// index down; otherwise the table's.
std::vector<const AvatarAnimationCSVData*> GetAvatarAnimationIInfoList(PurchaseType purchaseType, Gender gender,
                                                                       bool isDefaultSorting = true);
bool IsContainsNewItem();
bool IsContainsNewItem(Gender gender);

std::string GetAvatarAnimationName(int animationIndex);
Asset<AnimationClip> GetAvatarAnimation(int animationIndex);
Asset<Sprite> GetAnimationThumbnail(int animationIndex);
std::string GetAvatarAnimationBundleName(int animationIndex);

}  // namespace Vorn::AvatarAnimationUtility
