#pragma once

#include "engine/scene/World.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/scenes/SceneType.h"

namespace Vorn {

class Image;

/// Starts the switch to the scene that the scene data names, directly or through the loading scene.
class SceneLoader final : public SceneSingleton<SceneLoader, Component> {
public:
    static void Describe(Type<SceneLoader>& type);

    void SceneLoad();
    /// A switch was started. It stays true for the rest of the scene.
    bool IsSceneLoad() const { return _isSceneLoad; }
    /// The current scene is fading in or out, or has started its switch.
    static bool IsSwitching();

    SceneType LoadsceneType = SceneType::None;
    bool UseAsync = false;
    Vorn::LoadSceneMode LoadSceneMode = Vorn::LoadSceneMode::Single;
    bool UseLoadScene = false;
    SceneType LoadingSceneType = SceneType::Loading;

private:
    void OnInstanceCreated() override;

    Ref<Image> _rayCastImage;  // Optional: blocks touches while the switch runs.
    bool _isSceneLoad = false;
};

}  // namespace Vorn
