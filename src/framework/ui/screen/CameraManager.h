#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/behaviour/DontDestroyOnLoadObject.h"
#include "framework/ui/screen/UICameraType.h"

namespace Vorn {

class Camera;

enum class Cameralayer { None, Default, PopUp };

/// Holds the four cameras of the screen.
class CameraManager final : public DontDestroyOnLoadObject<CameraManager> {
public:
    /// The object layer of each Cameralayer.
    static constexpr std::array<std::string_view, 3> CameraLayer{"", "DefaultCameraLayer", "PopUpCameraLayer"};

    static void Describe(Type<CameraManager>& type);

    /// Null for a number that is no camera's.
    Camera* GetCamera(UICameraType type) const;
    Camera* DefaultUICamera() const { return GetCamera(UICameraType::DefaultCamera); }
    Camera* PopUpUICamera() const { return GetCamera(UICameraType::UICamera); }
    bool IsEnblePopupCamera() const { return _isBlur; }

    static std::optional<std::string_view> GetCameraLayerName(Cameralayer layer);
    /// An index of Layers; 0 for a layer that has no name.
    static int GetCameraLayerIndex(Cameralayer layer);

    /// These have no effect: the blur behind popups is off, and the cameras keep their size.
    void SetBlur(bool /*enable*/) {}
    void RefreshCameraSize() {}

    /// Tells the canvases that follow it to move to the popup camera, or back.
    Signal<bool> EnablePopUpCameraCallback;

private:
    Ref<Camera> _defaultCamera;
    Ref<Camera> _objectCamera;
    Ref<Camera> _uiCamera;
    Ref<Camera> _topLayerCamera;
    bool _isBlur = false;
};

}  // namespace Vorn
