#pragma once

#include "play/harness/BareScene.h"
#include "play/harness/PlayTest.h"

namespace Vorn {

/// The game's services and overlays on an empty scene. Files written to `folder` replace the game's resources.
class ServicesTest : public PlayTest {
protected:
    ServicesTest() {
        folder.Write("Scenes/Main.yaml",
                     "[{template: Persistent}, {name: Gallery, components: {GalleryPickerController: {}}}]");
        options.firstScene = "Main";
        options.extraResources.push_back(folder.Path());
    }

    /// Starts the game, and returns the scene's component.
    Component& Start() {
        Game();
        auto& scene = SceneObject::Create("Scene").AddComponent<BareScene>();
        Play("frames 2");
        return scene;
    }
};

}  // namespace Vorn
