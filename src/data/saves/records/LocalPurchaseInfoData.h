#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "data/saves/DateStamp.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// What the player has unlocked, in the order she did. Adding what she has already changes nothing.
class LocalPurchaseInfoData {
public:
    struct PurchaseItemInfo {
        static void Describe(Type<PurchaseItemInfo>& type);

        DateTime AcquireTime() const { return DateStamp::Decode(AcquireBinaryTime); }
        void SetAcquireTime(DateTime time) { AcquireBinaryTime = DateStamp::Encode(time); }

        std::int64_t AcquireBinaryTime = 0;
        int Index = 0;
    };

    static constexpr std::string_view DataPath = "/Data/PurchaseInfo.data";
    static void Describe(Type<LocalPurchaseInfoData>& type);

    // Items unlocked one by one with a video.
    void AddADPurchasePartsItem(int index);
    void AddADPurchaseDecorationItem(int index);
    void AddADPurchaseMotionItem(int index);
    void AddADPurchasePresetItem(int index);
    bool IsADPurchasePartsItem(int index) const;
    bool IsADPurchaseDecorationItem(int index) const;
    bool IsADPurchaseMotionItem(int index) const;
    bool IsADPurchasePresetItem(int index) const;

    // Items granted as rewards. `AcquireOneDay` holds for a day from the grant.
    void AddRewardPurchasePartsItem(int index);
    void AddRewardPurchaseDecorationItem(int index);
    void AddRewardPurchaseMotionItem(int index);
    bool IsRewardPurchasePartsItem(int index) const;
    bool IsRewardPurchaseDecorationItem(int index) const;
    bool IsRewardPurchaseMotionItem(int index) const;
    bool IsRewardPurchasePartsItemAcquireOneDay(int index) const;
    bool IsRewardPurchaseDecorationItemAcquireOneDay(int index) const;
    bool IsRewardPurchaseMotionItemAcquireOneDay(int index) const;

    // Packages unlocked with a video.
    void AddADPackageItem(int index);
    bool IsADPurchasePackageItem(int index) const;
    bool IsADPurchasePackageItemAcquireOneDay(int index) const;
    std::vector<int> ADPurchasePackageIndexList() const;

    /// What an item list shows: the last day's gains, then new items, then the rest by kind. Rewards and packages
    /// that she lacks are left out; items that a video would unlock are not.
    std::vector<int> GetSortPartsIndexList(Gender gender, Parts parts) const;
    std::vector<int> GetSortMotionIndexList(Gender gender) const;
    std::vector<int> GetSortDecorationIndexList(const std::vector<DecorationItemType>& typeList) const;

    /// What a random outfit is drawn from. An item that she has in two ways is listed twice.
    std::vector<int> GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts) const;
    std::vector<int> GetPurchaseAndFreeMotionIndexList(Gender gender) const;

    void Clear() { *this = {}; }

    std::vector<PurchaseItemInfo> ADPurchasePackageItemList;
    std::vector<PurchaseItemInfo> RewardPurchasePartsItemList;
    std::vector<PurchaseItemInfo> RewardPurchaseDecorationItemList;
    std::vector<PurchaseItemInfo> RewardPurchasemotionItemList;
    std::vector<int> ADPurchasePartsItemList;
    std::vector<int> ADPurchaseDecorationItemList;
    std::vector<int> ADPurchasemotionItemList;
    std::vector<int> ADPurchasePresetItemList;
};

}  // namespace Vorn
