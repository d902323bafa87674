/*
 * Picks an outfit in two ways: a first roll decides between composing a new one from the parts the
 * player owns or gets free, and drawing an authored one for the gender. Composing walks the slots
 * in order and remembers what is already covered, so that pieces do not overlap. The candidates
 * come from the purchase records in OffLineDataManager, which are asked again on each draw.
 */
#include "data/authored/RandomPartsScriptableObject.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "engine/core/Random.h"

namespace Vorn {
namespace {

// Returns a copy of the entry, so drawing from a temporary list is fine. An empty list has no
// position to draw and gives nothing.
template <class T>
std::optional<T> Draw(const std::vector<T>& list) {
    return list.empty() ? std::nullopt : std::optional(list[Random::Index(list.size())]);
}

bool Chance(float rate) { return Random::Value() <= rate; }

}  // namespace

void RandomPartsEquipTypeInfo::Describe(Type<RandomPartsEquipTypeInfo>& type) {
    type.Field("_partsType", &RandomPartsEquipTypeInfo::_partsType)
        .Field("_randomRate", &RandomPartsEquipTypeInfo::_randomRate);
}

void RandomPartsInfo::Describe(Type<RandomPartsInfo>& type) {
    type.Field("_partsIndexList", &RandomPartsInfo::_partsIndexList)
        .Field("_motionIndex", &RandomPartsInfo::_motionIndex);
}

void RandomPartsScriptableObject::Describe(Type<RandomPartsScriptableObject>& type) {
    using Self = RandomPartsScriptableObject;
    type.Field("_typeSelectRate", &Self::_typeSelectRate)
        .Field("_setPartsRate", &Self::_setPartsRate)
        .Field("_randomEquipPartsList", &Self::_randomEquipPartsList)
        .Field("_malePartsList", &Self::_malePartsList)
        .Field("_femalePartsList", &Self::_femalePartsList);
}

std::optional<RandomPartsInfo> RandomPartsScriptableObject::GetRandomPartsInfo(Gender gender) const {
    if (Chance(_typeSelectRate)) return BuildOutfit(gender);
    if (gender == Gender::Male) return Draw(_malePartsList);
    return gender == Gender::Female ? Draw(_femalePartsList) : std::nullopt;
}

RandomPartsInfo RandomPartsScriptableObject::BuildOutfit(Gender gender) const {
    std::vector<int> partsList;
    Parts covered = Parts::None;
    const auto fill = [&](Parts slot, float rate) {
        // The overlap test comes first, so a covered slot uses up no random roll.
        if (Overlaps(slot, covered) || !Chance(rate)) return;
        const PartsCSVData* row = GetRandomPurchaseAndFreePartsInfo(gender, slot);
        // A slot without candidates stays uncovered, and a later entry for it may still be tried.
        if (!row) return;
        // The row's own mask counts, not the slot asked for: a piece drawn for one slot that also
        // covers a second blocks the later entry for that second slot.
        covered |= row->Parts;
        partsList.push_back(row->Index);
    };
    // The set goes before the single pieces, so it claims its slots first; after it, the order of
    // the authored list decides which piece wins.
    fill(Parts::Set, _setPartsRate);
    for (const RandomPartsEquipTypeInfo& slot : _randomEquipPartsList) fill(slot.PartsType(), slot.RandomRate());
    // Without a motion the outfit gets 0, unlike GetRandomPurchaseAndFreeMotionIndex, which gives
    // -1.
    return {std::move(partsList), Draw(GetPurchaseAndFreeMotionIndexList(gender)).value_or(0)};
}

std::vector<int> RandomPartsScriptableObject::GetPurchaseAndFreePartsIndexList(Gender gender, Parts parts) {
    return OffLineDataManager::Instance().PurchaseInfo().GetPurchaseAndFreePartsIndexList(gender, parts);
}

std::vector<int> RandomPartsScriptableObject::GetPurchaseAndFreeMotionIndexList(Gender gender) {
    return OffLineDataManager::Instance().PurchaseInfo().GetPurchaseAndFreeMotionIndexList(gender);
}

const PartsCSVData* RandomPartsScriptableObject::GetRandomPurchaseAndFreePartsInfo(Gender gender, Parts parts) {
    const std::optional<int> index = Draw(GetPurchaseAndFreePartsIndexList(gender, parts));
    return index ? PartsUtility::GetPartsInfo(*index) : nullptr;
}

int RandomPartsScriptableObject::GetRandomPurchaseAndFreeMotionIndex(Gender gender) {
    return Draw(GetPurchaseAndFreeMotionIndexList(gender)).value_or(-1);
}

}  // namespace Vorn
