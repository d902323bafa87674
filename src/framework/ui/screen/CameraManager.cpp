/*
 * Looks up the screen's cameras by UICameraType, and turns a Cameralayer into a layer name and
 * from there into an index of Layers. The cameras come from scene data and need the instance,
 * while the layer functions are static and work without one.
 */
#include "framework/ui/screen/CameraManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

namespace Vorn {

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Field("_defaultCamera", &CameraManager::_defaultCamera)
        .Field("_objectCamera", &CameraManager::_objectCamera)
        .Field("_uiCamera", &CameraManager::_uiCamera)
        .Field("_topLayerCamera", &CameraManager::_topLayerCamera);
}

Camera* CameraManager::GetCamera(UICameraType type) const {
    switch (type) {
        // With no default case, the compiler can warn when an enumerator has none of its own.
        case UICameraType::DefaultCamera: return _defaultCamera.Get();
        case UICameraType::ObjectCamera: return _objectCamera.Get();
        case UICameraType::UICamera: return _uiCamera.Get();
        case UICameraType::TopLayerCamera: return _topLayerCamera.Get();
    }
    return nullptr;
}

std::optional<std::string_view> CameraManager::GetCameraLayerName(Cameralayer layer) {
    // A negative number becomes a huge unsigned one, so the single check below covers both ends: 2
    // gives the third name, while 3 and -1 give nullopt.
    const auto index = static_cast<std::size_t>(layer);
    return index < CameraLayer.size() ? std::optional(CameraLayer[index]) : std::nullopt;
}

int CameraManager::GetCameraLayerIndex(Cameralayer layer) {
    const std::string_view name = GetCameraLayerName(layer).value_or("");
    return name.empty() ? 0 : Layers::Index(name);
}

}  // namespace Vorn
