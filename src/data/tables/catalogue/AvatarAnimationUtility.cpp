/*
 * Answers questions about motions from the animation table and loads their clips and thumbnails.
 * Every lookup goes through Rows(), which asks for the table in use on each call, so downloaded
 * rows take effect as soon as they are loaded. Functions that take an index first find the row and
 * turn a missing one into null or an empty string. The returned row pointers point into the table
 * itself.
 */
#include "data/tables/catalogue/AvatarAnimationUtility.h"

#include "data/tables/TableQueries.h"

namespace Vorn::AvatarAnimationUtility {
namespace {

const auto& Rows() { return CSVDataManager::Tables().AVATAR_ANIMATION_INFO.InUse(); }

// Compares for equality, so a row with any other gender value is not matched for Male or Female.
// The gender is captured by value because the lambda outlives this call.
auto OfGender(Gender gender) {
    return [gender](const AvatarAnimationCSVData& row) { return row.Gender == gender; };
}

}  // namespace

const AvatarAnimationCSVData* GetAvatarAnimationInfo(int animationIndex) { return Rows().Find(animationIndex); }

// With new rows 3 and 7 and an older row 9, the default order is 7, 3, 9, because the sort
// compares the new flag before the index.
std::vector<const AvatarAnimationCSVData*> GetAvatarAnimationIInfoList(PurchaseType purchaseType, Gender gender,
                                                                       bool isDefaultSorting) {
    return TableQueries::VisibleRows(Rows(), purchaseType, isDefaultSorting, OfGender(gender));
}

bool IsContainsNewItem() { return TableQueries::HasNewRow(Rows(), TableQueries::AnyRow); }
bool IsContainsNewItem(Gender gender) { return TableQueries::HasNewRow(Rows(), OfGender(gender)); }

std::string GetAvatarAnimationName(int animationIndex) {
    const AvatarAnimationCSVData* row = GetAvatarAnimationInfo(animationIndex);
    return row ? row->AnimationFileName : std::string();
}

Asset<AnimationClip> GetAvatarAnimation(int animationIndex) {
    const AvatarAnimationCSVData* row = GetAvatarAnimationInfo(animationIndex);
    if (!row) return nullptr;
    return TableQueries::LoadResource<AnimationClip>(AvatarAnimationFolder, row->AnimationFileFolder,
                                                     row->AnimationFileName);
}

Asset<Sprite> GetAnimationThumbnail(int animationIndex) {
    return TableQueries::LoadThumbnail<Sprite>(AvatarAnimationThumbnailFolder, GetAvatarAnimationInfo(animationIndex));
}

// Gives the same folder path from which GetAvatarAnimation loads the clip. A row folder "Dance"
// gives "AvatarAnimation/Dance", and an empty one gives just "AvatarAnimation".
std::string GetAvatarAnimationBundleName(int animationIndex) {
    const AvatarAnimationCSVData* row = GetAvatarAnimationInfo(animationIndex);
    return row ? TableQueries::FolderPath(AvatarAnimationFolder, row->AnimationFileFolder) : std::string();
}

}  // namespace Vorn::AvatarAnimationUtility
