/*
 * Records what was unlocked, as bare indexes for videos and as time-stamped grants for packages
 * and rewards, and combines these records with the catalogue tables into two sorts of list.
 * Display lists rank catalogue rows by unlock kind and move recent grants to the front. Outfit
 * lists gather what can be worn now, so a video item appears there only once it is unlocked. The
 * public methods only pick the record list, table column and row filter; the shared helpers above
 * them do the work.
 */
#include "data/saves/records/LocalPurchaseInfoData.h"

#include <array>

#include "data/saves/records/RecordRules.h"
#include "data/tables/TableQueries.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/lookups/ADPackageItemUtility.h"
#include "framework/util/ConstantUtility.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {
namespace {

using PurchaseItemInfo = LocalPurchaseInfoData::PurchaseItemInfo;
using Grants = std::vector<PurchaseItemInfo>;

// A linear search, which also serves to keep duplicates out of the display order.
bool Has(const std::vector<int>& list, int index) { return std::ranges::count(list, index) > 0; }
bool Has(const Grants& list, int index) { return RecordRules::Find(list, &PurchaseItemInfo::Index, index); }

void Add(std::vector<int>& list, int index) {
    if (!Has(list, index)) list.push_back(index);
}

void Add(Grants& list, int index) {
    // An index already present keeps its first stamp, so granting it again does not start its day
    // anew.
    if (!Has(list, index)) list.push_back({DateStamp::Encode(TimeUtility::GetCurrentTime()), index});
}

// False for an index that was never granted. The limit counts elapsed time, not calendar dates:
// with a one-day limit, a grant from Monday 10:00 is recent until just before Tuesday 10:00.
bool IsRecent(const Grants& list, int index) {
    const PurchaseItemInfo* grant = RecordRules::Find(list, &PurchaseItemInfo::Index, index);
    return grant && grant->AcquireTime() + ConstantUtility::AcquireCheckTime > TimeUtility::GetCurrentTime();
}

/// `rowsOf` gives the catalogue's rows of one unlock kind, in their default order.
template <class RowsOf>
std::vector<int> DisplayOrder(const Grants& packages, const Grants& rewards, RowsOf rowsOf) {
    // These two are changeable copies, because the rows she lacks are struck out before anything
    // is ranked.
    auto packaged = rowsOf(PurchaseType::ADPackage);
    auto granted = rowsOf(PurchaseType::Reward);
    // A row names the package it belongs to, and that number is looked up, not the row's own
    // index. Owning package 5 keeps each row whose ADPackageItemIndex is 5.
    std::erase_if(packaged, [&](const auto* row) { return !Has(packages, row->ADPackageItemIndex); });
    // Rewards are granted item by item, so here the row's own index decides.
    std::erase_if(granted, [&](const auto* row) { return !Has(rewards, row->Index); });
    // The order of the groups ranks rows within the last two passes. The array copies the vectors,
    // so it has to be built after the erasures above. The video rows go in unfiltered, whether
    // unlocked or not.
    const std::array groups{rowsOf(PurchaseType::Package), packaged, granted, rowsOf(PurchaseType::Free),
                            rowsOf(PurchaseType::AD)};

    // Four passes fill this, each weaker than the one before. Say package rows 7 and 4 are owned,
    // only 7 recently, row 3 is a new always-available one and row 9 is an older free one: the
    // result is 7, 3, 4, 9.
    std::vector<int> order;
    // Add skips an index that is already in the order, so the earliest pass to take a row fixes
    // its place and later passes may run over the same rows again.
    const auto take = [&order](const auto& rows, auto test) {
        for (const auto* row : rows) {
            if (test(*row)) Add(order, row->Index);
        }
    };
    // One stamp covers the whole package, so its rows move to the front together and drop back
    // together.
    take(packaged, [&](const auto& row) { return IsRecent(packages, row.ADPackageItemIndex); });
    take(granted, [&](const auto& row) { return IsRecent(rewards, row.Index); });
    // Runs through all groups before the next pass starts, so a new video item still comes ahead
    // of an older always-available one.
    for (const auto& group : groups) take(group, [](const auto& row) { return row.IsNew(); });
    // Accepts whatever the earlier passes left, so no row of the groups is lost.
    for (const auto& group : groups) take(group, TableQueries::AnyRow);
    return order;
}

/// The indexes of one table that the player has unlocked: in packages, as rewards, then with videos.
std::vector<int> Unlocked(const Grants& packages, std::vector<int> ItemSetCSVData::*packaged, const Grants& rewards,
                          const std::vector<int>& watched) {
    // Indexes of the whole table, for either gender and any body part, and possibly repeated.
    // Wearable narrows them down afterwards.
    std::vector<int> indexes;
    const auto append = [&indexes](const std::vector<int>& more) {
        indexes.insert(indexes.end(), more.begin(), more.end());
    };
    // The save holds package indexes only. What a package contains is read from its table row
    // here, so the result follows the current table.
    for (const PurchaseItemInfo& package : packages) {
        // A package without a table row adds nothing. The member pointer selects the column that
        // matches the caller's table, such as parts or animations.
        if (const auto* row = ADPackageItemUtility::GetAdPackageItemInfo(package.Index)) append(row->*packaged);
    }
    // Drops the stamps, since age plays no part in what can be worn.
    append(TableQueries::IndexList(rewards));
    append(watched);
    return indexes;
}

/// The always-available and the unlocked rows that pass `fits`, and then all of `free`.
template <class Row, class Test>
std::vector<int> Wearable(const CSVDictionary<int, Row>& table, const std::vector<int>& unlocked,
                          const std::vector<const Row*>& free, Test fits) {
    // Nothing removes duplicates here: an item found both in an owned package and among the
    // rewards gets two entries, which gives it twice the weight in an even draw.
    std::vector<int> wearable;
    for (const Row* row : TableQueries::VisibleRows(table, PurchaseType::Package, false, fits))
        wearable.push_back(row->Index);
    for (const int index : unlocked) {
        // A saved index may have no row in the table, so the null test must come before the filter
        // reads the row.
        if (const Row* row = table.Find(index); row && fits(*row)) wearable.push_back(index);
    }
    // These rows do not go through the filter, so the caller has to pass a list already limited to
    // the same gender and part.
    for (const Row* row : free) wearable.push_back(row->Index);
    return wearable;
}

}  // namespace

void LocalPurchaseInfoData::PurchaseItemInfo::Describe(Type<PurchaseItemInfo>& type) {
    type.Field("AcquireBinaryTime", &PurchaseItemInfo::AcquireBinaryTime).Field("Index", &PurchaseItemInfo::Index);
}

void LocalPurchaseInfoData::Describe(Type<LocalPurchaseInfoData>& type) {
    using Self = LocalPurchaseInfoData;
    type.Field("ADPurchasePackageItemList", &Self::ADPurchasePackageItemList)
        .Field("RewardPurchasePartsItemList", &Self::RewardPurchasePartsItemList)
        .Field("RewardPurchaseDecorationItemList", &Self::RewardPurchaseDecorationItemList)
        .Field("RewardPurchasemotionItemList", &Self::RewardPurchasemotionItemList)
        .Field("ADPurchasePartsItemList", &Self::ADPurchasePartsItemList)
        .Field("ADPurchaseDecorationItemList", &Self::ADPurchaseDecorationItemList)
        .Field("ADPurchasemotionItemList", &Self::ADPurchasemotionItemList)
        .Field("ADPurchasePresetItemList", &Self::ADPurchasePresetItemList);
}

// Videos leave only an index without a time, which is why these four lists have no one-day check.
void LocalPurchaseInfoData::AddADPurchasePartsItem(int index) { Add(ADPurchasePartsItemList, index); }
void LocalPurchaseInfoData::AddADPurchaseDecorationItem(int index) { Add(ADPurchaseDecorationItemList, index); }
void LocalPurchaseInfoData::AddADPurchaseMotionItem(int index) { Add(ADPurchasemotionItemList, index); }
void LocalPurchaseInfoData::AddADPurchasePresetItem(int index) { Add(ADPurchasePresetItemList, index); }

bool LocalPurchaseInfoData::IsADPurchasePartsItem(int index) const { return Has(ADPurchasePartsItemList, index); }
bool LocalPurchaseInfoData::IsADPurchaseDecorationItem(int index) const {
    return Has(ADPurchaseDecorationItemList, index);
}
bool LocalPurchaseInfoData::IsADPurchaseMotionItem(int index) const { return Has(ADPurchasemotionItemList, index); }
bool LocalPurchaseInfoData::IsADPurchasePresetItem(int index) const { return Has(ADPurchasePresetItemList, index); }

// Stamps the grant with the current time, which the one-day check and the display order read
// later.
void LocalPurchaseInfoData::AddRewardPurchasePartsItem(int index) { Add(RewardPurchasePartsItemList, index); }

bool LocalPurchaseInfoData::IsRewardPurchasePartsItem(int index) const {
    return Has(RewardPurchasePartsItemList, index);
}

bool LocalPurchaseInfoData::IsRewardPurchasePartsItemAcquireOneDay(int index) const {
    return IsRecent(RewardPurchasePartsItemList, index);
}

void LocalPurchaseInfoData::AddRewardPurchaseDecorationItem(int index) { Add(RewardPurchaseDecorationItemList, index); }

bool LocalPurchaseInfoData::IsRewardPurchaseDecorationItem(int index) const {
    return Has(RewardPurchaseDecorationItemList, index);
}

bool LocalPurchaseInfoData::IsRewardPurchaseDecorationItemAcquireOneDay(int index) const {
    return IsRecent(RewardPurchaseDecorationItemList, index);
}

void LocalPurchaseInfoData::AddRewardPurchaseMotionItem(int index) { Add(RewardPurchasemotionItemList, index); }

bool LocalPurchaseInfoData::IsRewardPurchaseMotionItem(int index) const {
    return Has(RewardPurchasemotionItemList, index);
}

bool LocalPurchaseInfoData::IsRewardPurchaseMotionItemAcquireOneDay(int index) const {
    return IsRecent(RewardPurchasemotionItemList, index);
}

// Stores the package's own index; the items inside are not copied into the other lists.
void LocalPurchaseInfoData::AddADPackageItem(int index) { Add(ADPurchasePackageItemList, index); }

bool LocalPurchaseInfoData::IsADPurchasePackageItem(int index) const { return Has(ADPurchasePackageItemList, index); }

bool LocalPurchaseInfoData::IsADPurchasePackageItemAcquireOneDay(int index) const {
    return IsRecent(ADPurchasePackageItemList, index);
}

// In the order of unlocking, as new entries go to the end.
std::vector<int> LocalPurchaseInfoData::ADPurchasePackageIndexList() const {
    return TableQueries::IndexList(ADPurchasePackageItemList);
}

std::vector<int> LocalPurchaseInfoData::GetSortPartsIndexList(Gender gender, Parts parts) const {
    // Parts unlocked with a video are not passed on: they carry no time, so unlocking one does not
    // move it in the list.
    return DisplayOrder(ADPurchasePackageItemList, RewardPurchasePartsItemList,
                        [=](PurchaseType kind) { return PartsUtility::GetPartsInfoList(gender, parts, kind); });
}

std::vector<int> LocalPurchaseInfoData::GetSortMotionIndexList(Gender gender) const {
    // The helper calls this once for each unlock kind, with the gender held fixed.
    return DisplayOrder(ADPurchasePackageItemList, RewardPurchasemotionItemList, [=](PurchaseType kind) {
        return AvatarAnimationUtility::GetAvatarAnimationIInfoList(kind, gender);
    });
}

std::vector<int> LocalPurchaseInfoData::GetSortDecorationIndexList(
    const std::vector<DecorationItemType>& typeList) const {
    // The type list can be captured by reference because the helper finishes with the callback
    // before it returns.
    return DisplayOrder(ADPurchasePackageItemList, RewardPurchaseDecorationItemList, [&](PurchaseType kind) {
        return DecorationItemUtility::GetDecorationItemInfoList(typeList, kind, true);
    });
}

std::vector<int> LocalPurchaseInfoData::GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts) const {
    // Gender and part are given twice, to the free list and to the filter, and the two must agree,
    // as the helper filters only the other sources.
    return Wearable(CSVDataManager::Tables().PARTSINFO.InUse(),
                    Unlocked(ADPurchasePackageItemList, &ItemSetCSVData::PartsIndexLIst, RewardPurchasePartsItemList,
                             ADPurchasePartsItemList),
                    PartsUtility::GetPartsInfoList(gender, parts, PurchaseType::Free),
                    [=](const PartsCSVData& row) { return row.Gender == gender && row.Parts == parts; });
}

std::vector<int> LocalPurchaseInfoData::GetPurchaseAndFreeMotionIndexList(Gender gender) const {
    // Works as for parts, but the filter checks gender alone, since motions are not divided by
    // body part.
    return Wearable(CSVDataManager::Tables().AVATAR_ANIMATION_INFO.InUse(),
                    Unlocked(ADPurchasePackageItemList, &ItemSetCSVData::AnimationItemIndexLIst,
                             RewardPurchasemotionItemList, ADPurchasemotionItemList),
                    AvatarAnimationUtility::GetAvatarAnimationIInfoList(PurchaseType::Free, gender),
                    [=](const AvatarAnimationCSVData& row) { return row.Gender == gender; });
}

}  // namespace Vorn
