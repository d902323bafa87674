#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "framework/scenes/SceneBase.h"

namespace Vorn {

class Image;
class Sprite;

/// What the logo, loading and title scenes have in common.
class StartScene : public SceneBase {
protected:
    using SceneBase::SceneBase;

    /// Starts the scene's fade-in, and gives the wait for its end.
    static Wait FadeIn();
    /// With no pictures the image stays as it is.
    static void ShowAnyOf(Image& image, const std::vector<Asset<Sprite>>& pictures);
};

}  // namespace Vorn
