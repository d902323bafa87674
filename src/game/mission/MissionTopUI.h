#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// The page's title bar.
class MissionTopUI final : public CommonBehaviour {
public:
    void EnableUI(bool enable) { Object().SetActive(enable); }
};

}  // namespace Vorn
