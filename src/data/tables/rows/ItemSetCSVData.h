#pragma once

#include <vector>

#include "engine/render/sprite/Sprite.h"

namespace Vorn {

/// Items that are granted together.
struct ItemSetCSVData {
    static void Describe(Type<ItemSetCSVData>& type);

    /// The pictures of its parts, decoration items and motions, without those that are missing.
    std::vector<Asset<Sprite>> Thumbnails() const;

    int Index = 0;
    std::vector<int> PartsIndexLIst;
    std::vector<int> DecorationItemIndexLIst;
    std::vector<int> AnimationItemIndexLIst;
};

/// What one video unlocks.
using ADPackageItemCSVData = ItemSetCSVData;
/// What trying a recommended app earns.
using AppRecommendRewardCSVData = ItemSetCSVData;

}  // namespace Vorn
