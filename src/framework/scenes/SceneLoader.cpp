/*
 * Turns the settings from the scene data into one call on the scene manager, and lets other code
 * ask through IsSwitching whether a change is under way.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/ui/graphics/Image.h"
#include "framework/root/GameManager.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/scenes/SceneControllManager.h"

namespace Vorn {

void SceneLoader::Describe(Type<SceneLoader>& type) {
    type.Field("LoadsceneType", &SceneLoader::LoadsceneType)
        .Field("UseAsync", &SceneLoader::UseAsync)
        .Field("LoadSceneMode", &SceneLoader::LoadSceneMode)
        .Field("UseLoadScene", &SceneLoader::UseLoadScene)
        .Field("LoadingSceneType", &SceneLoader::LoadingSceneType)
        .Field("_rayCastImage", &SceneLoader::_rayCastImage)
        .Method("SceneLoad", &SceneLoader::SceneLoad);
}

void SceneLoader::OnInstanceCreated() {
    // The image takes touches only during a switch, so it starts disabled whatever the scene data
    // says.
    if (_rayCastImage) _rayCastImage->SetEnabled(false);
}

bool SceneLoader::IsSwitching() {
    const FadeInOut* fader = FadeInOut::Instance();
    return (fader && fader->IsFade()) || (Instance() && Instance()->IsSceneLoad());
}

void SceneLoader::SceneLoad() {
    // The flag and the image come before the load, so IsSwitching is already true while the
    // manager works.
    _isSceneLoad = true;
    if (_rayCastImage) _rayCastImage->SetEnabled(true);
    if (UseLoadScene) {
        GameManager::SceneCtr().LoadLoadingScene(LoadingSceneType, LoadsceneType, UseAsync, LoadSceneMode);
    } else {
        GameManager::SceneCtr().LoadScene(LoadsceneType, UseAsync, LoadSceneMode);
    }
}

}  // namespace Vorn
