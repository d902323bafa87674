#pragma once

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class Image;

/// Shows the icons of the recommended apps in turn, for as long as the menu is enabled.
class AppRecommendIcon final : public CommonBehaviour {
public:
    static void Describe(Type<AppRecommendIcon>& type);

    /// Shows that row, if there is one.
    void SetAppRecomment(int index);
    /// The page of the app that is showing.
    void OpenStorePage() const;

private:
    void OnEnable() override;
    void OnDisable() override { _rotation.Stop(); }
    Task Rotate(int count);

    Ref<SceneObject> _appRecommendBg;
    Ref<Image> _appIconImage;

    int _appRecommendIndex = 0;
    TaskHandle _rotation;
    Tween _fade;
};

}  // namespace Vorn
