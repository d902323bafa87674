/*
 * Cycles through the recommended apps while the object is enabled. OnEnable hides the icon and
 * starts Rotate only if the list has entries; Rotate calls SetAppRecomment for one index after
 * another, which also remembers the app whose page OpenStorePage opens.
 */
#include "game/menu/AppRecommendIcon.h"

#include "data/tables/lookups/AppRecommendUtility.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/WaitSecond.h"
#include "platform/Device.h"

namespace Vorn {
namespace {

constexpr float ShowSeconds = 3;
constexpr float FadeSeconds = 0.4F;

}  // namespace

void AppRecommendIcon::Describe(Type<AppRecommendIcon>& type) {
    type.Field("_appRecommendBg", &AppRecommendIcon::_appRecommendBg)
        .Field("_appIconImage", &AppRecommendIcon::_appIconImage);
}

void AppRecommendIcon::OnEnable() {
    const int count = static_cast<int>(AppRecommendUtility::GetAppRecommendIndexList().size());
    _appRecommendBg->SetActive(false);
    if (count > 0) _rotation = StartTask(Rotate(count));
}

void AppRecommendIcon::SetAppRecomment(int index) {
    const AppRecommendCSVData* app = AppRecommendUtility::GetAppRecommendInfo(index);
    if (!app) return;
    _appRecommendIndex = app->Index;
    _appIconImage->SetSprite(AppRecommendUtility::GetAppRecommendThumbnail(index));
    // In the middle of a fade the icon is left clear, or it would flash for a frame.
    if (!_fade) _appIconImage->SetColor(Color::White());
    _appRecommendBg->SetActive(true);
}

void AppRecommendIcon::OpenStorePage() const {
    if (const auto* app = AppRecommendUtility::GetAppRecommendInfo(_appRecommendIndex))
        Device::Instance().OpenAddress(app->AppUrl());
}

Task AppRecommendIcon::Rotate(int count) {
    // Indexes start at 1 and wrap at count: with three apps, 2 gives 2 % 3 + 1 = 3, and 3 gives 3
    // % 3 + 1 = 1.
    for (int index = 1;; index = index % count + 1) {
        SetAppRecomment(index);
        if (count == 1) co_return;
        co_await WaitSecond::Get(ShowSeconds);
        _fade.Cancel();
        // Fades out and back in. The loop goes on after FadeSeconds, so the icon is swapped about
        // when it is clear.
        _fade = Tweens::Alpha(_appIconImage->Object(), 0, FadeSeconds).From(1).PingPong(1);
        co_await NextFrame();
        co_await WaitSecond::Get(FadeSeconds);
    }
}

}  // namespace Vorn
