#pragma once

#include "data/GameEnums.h"

namespace Vorn {

/// The cells of the background list that are not catalogue items: the one that imports a picture, and those imported.
enum class ThumbnailScrollSpecialType { None, BGAdd, CustomBG };

namespace ThumbnailSlot {
/// The index of the cell that takes a part off or ends the motion.
constexpr int Empty = -100;
}  // namespace ThumbnailSlot

/// One cell of an item list.
struct ThumbnailScrollInfo {
    bool IsSpecial() const { return SpecialType != ThumbnailScrollSpecialType::None; }
    bool operator==(const ThumbnailScrollInfo&) const = default;

    ThumbnailType Type{};
    int Index = 0;  ///< Of the catalogue item or the imported background.
    ThumbnailScrollSpecialType SpecialType{};
};

}  // namespace Vorn
