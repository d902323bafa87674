#pragma once

#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/ui/screen/UICameraType.h"

namespace Vorn {
class Canvas;

/// A canvas's scaler, and the camera that it is listed under.
struct CanvasListData {
    UICameraType _cameraType = UICameraType::DefaultCamera;
    Ref<CanvasScaler> canvasScaler;
};
}  // namespace Vorn

/// The scalers of the scene's canvases by camera, which a capture retunes.
namespace Vorn::CanvaseDataUtility {

/// A canvas with no scaler, or with one that shrinks, is passed over.
void AddCanvasData(UICameraType type, const Canvas& canvas);
/// Forgets them all, as a scene does at its end.
void ClearCanvasData();
void SetCanverSetting(UICameraType type, float matchWidthOrHeight, ScreenMatchMode screenMatchMode);

}  // namespace Vorn::CanvaseDataUtility
