#pragma once

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/ui/screen/UICameraType.h"

namespace Vorn {

/// Binds the canvas on its object to one of the CameraManager's cameras, and lists its scaler for captures.
class CanvasCamera final : public CommonBehaviour {
public:
    static void Describe(Type<CanvasCamera>& type);

    /// Does nothing when there is no canvas or no CameraManager.
    void SetCanvasCamera(UICameraType type);
    /// To the UI camera, or back to its own.
    void EnablePopUpCamera(bool enable) { SetCanvasCamera(enable ? UICameraType::UICamera : _cameraType); }

private:
    void OnCreate() override;

    UICameraType _cameraType = UICameraType::DefaultCamera;
    bool _isChangeCamera = false;  // It follows the manager's EnablePopUpCameraCallback.
};

}  // namespace Vorn
