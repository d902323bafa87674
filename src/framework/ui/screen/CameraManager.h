#pragma once

#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/ui/screen/UICameraType.h"

namespace Vorn {

/// Holds the four cameras of the screen.
class CameraManager final : public DontDestroyOnLoadObject<CameraManager> {
public:
    /// Has no effect: the blur behind popups is off.
    void SetBlur(bool /*enable*/) {}
};

}  // namespace Vorn
