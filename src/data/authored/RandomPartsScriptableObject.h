#pragma once

#include <optional>
#include <vector>

#include "data/tables/rows/PartsCSVData.h"

namespace Vorn {

/// A slot that a random outfit fills, and the chance that it does.
class RandomPartsEquipTypeInfo {
public:
    static void Describe(Type<RandomPartsEquipTypeInfo>& type);

    Parts PartsType() const { return _partsType; }
    float RandomRate() const { return _randomRate; }

private:
    Parts _partsType{};
    float _randomRate = 0;
};

/// An outfit and a motion to go with it.
class RandomPartsInfo {
public:
    static void Describe(Type<RandomPartsInfo>& type);

    RandomPartsInfo() = default;
    RandomPartsInfo(std::vector<int> partsList, int motionIndex)
        : _partsIndexList(std::move(partsList)), _motionIndex(motionIndex) {}

    const std::vector<int>& PartsList() const { return _partsIndexList; }
    int MotionIndex() const { return _motionIndex; }

private:
    std::vector<int> _partsIndexList;
    int _motionIndex = 0;
};

/// Draws random outfits: authored ones, or new ones from what the player may wear.
class RandomPartsScriptableObject {
public:
    static void Describe(Type<RandomPartsScriptableObject>& type);

    /// Nothing when the draw falls on the authored outfits and that gender has none.
    std::optional<RandomPartsInfo> GetRandomPartsInfo(Gender gender) const;

    static std::vector<int> GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts);
    static std::vector<int> GetPurchaseAndFreeMotionIndexList(Gender gender);
    /// Null when she has nothing for the slot.
    static const PartsCSVData* GetRandomPurchaseAndFreePartsInfo(Gender gender, Parts parts);
    /// -1 when she has no motion.
    static int GetRandomPurchaseAndFreeMotionIndex(Gender gender);

private:
    RandomPartsInfo BuildOutfit(Gender gender) const;

    float _typeSelectRate = 0.5F;  // The chance of a new outfit.
    float _setPartsRate = 0;       // The chance that a new outfit starts with a set.
    std::vector<RandomPartsEquipTypeInfo> _randomEquipPartsList;
    std::vector<RandomPartsInfo> _malePartsList;
    std::vector<RandomPartsInfo> _femalePartsList;
};

}  // namespace Vorn
