/*
 * Tells the lists whether the current mission stage recommends or bars an entry. Nothing is
 * cached: each question reads the mission state again, and Forbids relies on Recommends for the
 * entries that a stage restricts.
 */
#include "game/lists/StageRules.h"

#include "data/GlobalValueUtility.h"
#include "data/tables/lookups/StageUtility.h"

namespace Vorn::StageRules {
namespace {

const StageCSVData* CurrentStage() {
    if (!GlobalValueUtility::IsMissionState()) return nullptr;
    return StageUtility::GetStageData(GlobalValueUtility::CurrentStageIndex());
}

}  // namespace

// The special cells are numbered apart from the catalogue, so a stage never means one of them.
bool Recommends(const ThumbnailScrollInfo& item) {
    if (!GlobalValueUtility::IsMissionState() || item.IsSpecial()) return false;
    const auto preset = GlobalValueUtility::CurrentStagePresetData();
    return preset && preset->IsRecommandItem(item.Type, item.Index);
}

bool Forbids(const ThumbnailScrollInfo& item) {
    // Settled before the stage is looked up, so presets are barred in a mission even when it has
    // no stage data.
    if (item.Type == ThumbnailType::Preset) return GlobalValueUtility::IsMissionState();
    const StageCSVData* stage = CurrentStage();
    if (!stage) return false;
    // This cell is open on Free stages alone, which is stricter than the test below.
    if (item.SpecialType == ThumbnailScrollSpecialType::BGAdd) return stage->StageType != StageType::Free;
    const bool restricted = stage->StageType == StageType::Recommend ||
                            (stage->StageType == StageType::BG && item.Type == ThumbnailType::BG);
    // On a BG stage, a background that the preset does not recommend is barred, while an item of
    // type Parts passes.
    return restricted && !Recommends(item);
}

bool ForbidsOwnCharacters() {
    const StageCSVData* stage = CurrentStage();
    return stage && stage->StageType == StageType::Recommend;
}

}  // namespace Vorn::StageRules
