#pragma once

#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

/// Shows or hides the whole room, which makes way for the character editor.
class DecorationUIGroup final : public SceneSingleton<DecorationUIGroup> {
public:
    void SetEnable(bool enable) { Object().SetActive(enable); }
};

}  // namespace Vorn
