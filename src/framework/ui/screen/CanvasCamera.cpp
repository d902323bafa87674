/*
 * At its creation, points the canvas at its camera, lists the canvas for later retuning and, with
 * _isChangeCamera, starts to follow the manager's popup switch. The CameraManager must exist by
 * then, since neither the binding nor the connection is tried again here.
 */
#include "framework/ui/screen/CanvasCamera.h"

#include "engine/ui/canvas/Canvas.h"
#include "framework/ui/screen/CameraManager.h"
#include "framework/ui/screen/CanvaseDataUtility.h"

namespace Vorn {

void CanvasCamera::Describe(Type<CanvasCamera>& type) {
    type.Field("_cameraType", &CanvasCamera::_cameraType).Field("_isChangeCamera", &CanvasCamera::_isChangeCamera);
}

void CanvasCamera::OnCreate() {
    SetCanvasCamera(_cameraType);
    // Listed under its own camera type, even if the popup camera takes over below.
    if (const auto* canvas = GetComponent<Canvas>()) CanvaseDataUtility::AddCanvasData(_cameraType, *canvas);

    CameraManager* cameras = CameraManager::Instance();
    if (!_isChangeCamera || !cameras) return;
    // Applies the present state at once rather than waiting for the next signal.
    EnablePopUpCamera(cameras->IsEnblePopupCamera());
    cameras->EnablePopUpCameraCallback.Connect(this, &CanvasCamera::EnablePopUpCamera);
}

void CanvasCamera::SetCanvasCamera(UICameraType type) {
    auto* canvas = GetComponent<Canvas>();
    const CameraManager* cameras = CameraManager::Instance();
    if (canvas && cameras) canvas->SetCamera(cameras->GetCamera(type));
}

}  // namespace Vorn
