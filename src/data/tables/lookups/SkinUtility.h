#pragma once

#include <string_view>
#include <vector>

#include "data/authored/SkinScriptableObject.h"
#include "data/tables/rows/SkinCSVData.h"

/// Looks up the skins of the player's page. A missing row or resource gives null.
namespace Vorn::SkinUtility {

constexpr std::string_view SkinResourceFolder = "Skin";

/// The first skin that needs no unlocking; 1 when there is none.
int GetDefaultSkinIndex();
std::vector<int> GetSkinIndexList();
const SkinCSVData* GetSkinData(int skinIndex);
Asset<SkinScriptableObject> GetSkinResource(int skinIndex);

}  // namespace Vorn::SkinUtility
