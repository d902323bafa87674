#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

/// A small spinner with a percentage, shown while content is downloaded.
class BundleDownloadUI final : public DontDestroyOnLoadObject<BundleDownloadUI> {
public:
    static void Describe(Type<BundleDownloadUI>& type);

    void OnDownloadStart();
    /// `currentCount` files are done, and `downloadRate` of the next.
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
    void OnDownloadCompleted() { Show(false); }
    void OnDownloadError() { Show(false); }
    void SetRotateAni(bool turning);

private:
    void Show(bool shown);

    Ref<SceneObject> _uiGroup;
    Ref<Text> _downloadPercentText;
    Ref<SceneObject> _rotateObject;
    float _rotateAniTime = 1;
    Vec3 _rotateAxis{0, 0, -1};
    float _rotateValue = 360;
    Tween _rotateTween;
};

}  // namespace Vorn
