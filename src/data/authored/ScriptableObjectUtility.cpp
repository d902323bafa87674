/*
 * Opens the content bundle, then loads the outfit generator and keeps its handle in one record
 * held by Runtime, where the accessor finds it.
 */
#include "data/authored/ScriptableObjectUtility.h"

#include <fmt/core.h>

#include "framework/resources/ResourceLoad.h"

namespace Vorn::ScriptableObjectUtility {
namespace {

struct LoadedData {
    Asset<Vorn::RandomPartsScriptableObject> randomParts;
};

}  // namespace

void LoadScriptableObjectData() {
    ResourceLoad::OpenBundle(std::string(ScriptableObjectResourcePath));
    LoaRandomPartsScriptableObjectData();
}

void LoaRandomPartsScriptableObjectData() {
    // Gives "ScriptableObject/RandomPartsScriptableObject".
    const std::string path = fmt::format("{}/{}", ScriptableObjectResourcePath, RandomPartsScriptableObjectName);
    // Loading again replaces the stored handle, also with null when nothing was found.
    Runtime::Get<LoadedData>().randomParts = ResourceLoad::Load<Vorn::RandomPartsScriptableObject>(path);
}

Asset<Vorn::RandomPartsScriptableObject> RandomPartsScriptableObject() {
    return Runtime::Get<LoadedData>().randomParts;
}

}  // namespace Vorn::ScriptableObjectUtility
