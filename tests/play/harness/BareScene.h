#pragma once

#include "framework/scenes/SceneBase.h"

namespace Vorn {

/// A scene with nothing but its popup stack and the back key.
struct BareScene : SceneBase {
    BareScene() : SceneBase(SceneType::Main) {}
};

}  // namespace Vorn
