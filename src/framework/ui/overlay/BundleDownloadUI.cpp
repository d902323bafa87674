/*
 * Shows a turning object and a percentage between the start of a download and its completion or
 * error. All of these go through Show, which switches the group and its rotation together.
 */
#include "framework/ui/overlay/BundleDownloadUI.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Vorn {

void BundleDownloadUI::Describe(Type<BundleDownloadUI>& type) {
    using Self = BundleDownloadUI;
    type.Field("_uiGroup", &Self::_uiGroup)
        .Field("_downloadPercentText", &Self::_downloadPercentText)
        .Field("_rotateObject", &Self::_rotateObject)
        .Field("_rotateAniTime", &Self::_rotateAniTime)
        .Field("_rotateAxis", &Self::_rotateAxis)
        .Field("_rotateValue", &Self::_rotateValue);
}

void BundleDownloadUI::OnDownloadStart() {
    // Clears the percentage left by an earlier download before the group appears.
    _downloadPercentText->SetText("");
    Show(true);
}

void BundleDownloadUI::OnDownloadProgress(int currentCount, int maxCount, float downloadRate,
                                          const std::string& /*fileName*/) {
    const auto files = static_cast<float>(maxCount);
    // With 3 of 4 files done and half of the next, this is 0.75 + 0.125, shown as 87%. No files at
    // all counts as finished, which also avoids dividing by zero.
    const float done = maxCount > 0 ? static_cast<float>(currentCount) / files + downloadRate / files : 1;
    _downloadPercentText->SetText(std::to_string(static_cast<int>(100 * std::clamp(done, 0.0F, 1.0F))) + "%");
}

void BundleDownloadUI::SetRotateAni(bool turning) {
    // Cancelled in both cases, so starting twice still leaves one rotation.
    _rotateTween.Cancel();
    if (turning) _rotateTween = Tweens::Turn(*_rotateObject, _rotateAxis, _rotateValue, _rotateAniTime).Repeat();
}

void BundleDownloadUI::Show(bool shown) {
    _uiGroup->SetActive(shown);
    SetRotateAni(shown);
}

}  // namespace Vorn
