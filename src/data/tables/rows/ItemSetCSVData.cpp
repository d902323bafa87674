/*
 * Maps the index lists of an item set and gathers the pictures of what it holds. The rewards for
 * videos and for recommended apps are both this type, so a change to the columns affects both.
 */
#include "data/tables/rows/ItemSetCSVData.h"

#include "data/csv/CSVColumn.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"

namespace Vorn {

void ItemSetCSVData::Describe(Type<ItemSetCSVData>& type) {
    type.Field("Index", &ItemSetCSVData::Index, CSVColumn::PrimaryKey)
        .Field("PartsIndexList", &ItemSetCSVData::PartsIndexLIst)
        .Field("DecorationItemIndexList", &ItemSetCSVData::DecorationItemIndexLIst)
        .Field("AnimationItemIndexList", &ItemSetCSVData::AnimationItemIndexLIst);
}

// Missing pictures are skipped, so a position in the result need not match one in the lists: parts
// {3, 5} without a picture for 5, and decoration items {8}, give two pictures, of 3 and 8.
std::vector<Asset<Sprite>> ItemSetCSVData::Thumbnails() const {
    std::vector<Asset<Sprite>> pictures;
    const auto add = [&pictures](const std::vector<int>& indexes, Asset<Sprite> (*thumbnailOf)(int)) {
        for (const int index : indexes) {
            if (auto picture = thumbnailOf(index)) pictures.push_back(std::move(picture));
        }
    };
    add(PartsIndexLIst, PartsUtility::GetPartsThumbnailImage);
    add(DecorationItemIndexLIst, DecorationItemUtility::GetDecorationItemThumbnail);
    add(AnimationItemIndexLIst, AvatarAnimationUtility::GetAnimationThumbnail);
    return pictures;
}

}  // namespace Vorn
