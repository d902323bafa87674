#pragma once

#include <string_view>

#include "data/authored/RandomPartsScriptableObject.h"
#include "engine/assets/Assets.h"

/// Loads the authored data that no table names.
namespace Vorn::ScriptableObjectUtility {

/// The folder of the built-in assets, and the name of their content bundle.
constexpr std::string_view ScriptableObjectResourcePath = "ScriptableObject";
constexpr std::string_view BGColorListScriptableObjectName = "BGColorListScriptableObject";
constexpr std::string_view MissionEventOpenTimeScriptableObjectName = "MissionEventOpenTimeScriptableObject";
constexpr std::string_view RandomPartsScriptableObjectName = "RandomPartsScriptableObject";

/// Opens the bundle, and loads the outfit generator.
void LoadScriptableObjectData();
void LoaRandomPartsScriptableObjectData();
/// Null until it is loaded, and when there is none.
Asset<Vorn::RandomPartsScriptableObject> RandomPartsScriptableObject();

}  // namespace Vorn::ScriptableObjectUtility
