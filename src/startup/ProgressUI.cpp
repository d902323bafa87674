/*
 * Shows the download's progress and the guide pages on the title. OnCreate connects the panel to
 * LoginManager's signals and hides it; the start signal opens it at the first page, progress
 * signals move the gauge, and completion or an error hides it again. The arrow buttons and the
 * start signal both turn pages through MoveHelpImage, which keeps the page number, text, buttons
 * and strip in step.
 */
#include "startup/ProgressUI.h"

#include <algorithm>

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Stack.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/CommonUtility.h"
#include "startup/LoginManager.h"

namespace Vorn {
namespace {

float WidthOf(const Image& image) { return image.GetComponent<RectTransform>()->Size().x; }

}  // namespace

void ProgressUI::Describe(Type<ProgressUI>& type) {
    type.Field("_loginProcessUIGroup", &ProgressUI::_loginProcessUIGroup)
        .Field("_helpImageCount", &ProgressUI::_helpImageCount)
        .Field("_moveObject", &ProgressUI::_moveObject)
        .Field("_layoutGroup", &ProgressUI::_layoutGroup)
        .Field("_moveX", &ProgressUI::_moveX)
        .Field("_moveTime", &ProgressUI::_moveTime)
        .Field("_moveTweenType", &ProgressUI::_moveTweenType)
        .Field("_leftButton", &ProgressUI::_leftButton)
        .Field("_rightButton", &ProgressUI::_rightButton)
        .Field("_downloadText", &ProgressUI::_downloadText)
        .Field("_downloadGauge", &ProgressUI::_downloadGauge)
        .Field("_roundImage", &ProgressUI::_roundImage)
        .Field("_leftRoundImage", &ProgressUI::_leftRoundImage)
        .Field("_descriptionText", &ProgressUI::_descriptionText)
        .Method("OnClickLeft", &ProgressUI::OnClickLeft)
        .Method("OnClickRight", &ProgressUI::OnClickRight);
}

void ProgressUI::OnCreate() {
    AddListener();
    _loginProcessUIGroup->SetActive(false);
    RefreshPageButtons();
}

void ProgressUI::AddListener() {
    LoginManager& login = LoginManager::Instance();
    login.OnLoadingMessage.Connect(this, &ProgressUI::OnLoadingMessage);
    login.OnDownloadStart.Connect(this, &ProgressUI::OnDownloadStart);
    login.OnProgress.Connect(this, &ProgressUI::OnDownloadProgress);
    login.OnDownloadCompleted.Connect(this, &ProgressUI::OnDownloadCompleted);
    login.OnDownloadError.Connect(this, &ProgressUI::OnDownloadError);
}

void ProgressUI::OnDownloadStart() {
    // No page has the number -1, so MoveHelpImage(0) cannot take its early return and does set the
    // first page's text and position.
    _currentIndex = -1;
    MoveHelpImage(0);
    _loginProcessUIGroup->SetActive(true);
    // The caps stay hidden until the first progress report has placed the moving one.
    ShowEndCaps(false);
    _downloadGauge->SetFillAmount(0);
    _downloadText->SetText(LanguageUtility::GetDescriptionFormat("LOADING_PERCENT", static_cast<int>(_percent * 100)));
}

void ProgressUI::OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string&) {
    const auto steps = static_cast<float>(maxCount);
    // Each step counts for an equal share of the whole. Step 2 of 4 at half way gives 0.125 + 0.25
    // = 0.375, shown as 37, since the cast drops the fraction. The max keeps a late or lower
    // report from pulling the gauge back.
    _percent = std::min(1.0F, std::max(_percent, downloadRate / steps + static_cast<float>(currentCount - 1) / steps));
    _downloadText->SetText(LanguageUtility::GetDescriptionFormat("LOADING_PERCENT", static_cast<int>(_percent * 100)));
    _downloadGauge->SetFillAmount(_percent);

    ShowEndCaps(true);
    const float gauge = WidthOf(*_downloadGauge);
    // The position is measured from the gauge's middle, hence the half width taken off. A gauge
    // 200 wide at 0.25 is filled up to -50, and a cap 10 wide then goes to 10 + 50 - 100 = -40.
    _roundImage->Object().SetLocalPosition({WidthOf(*_roundImage) + gauge * _percent - gauge / 2, 0, 0});
}

void ProgressUI::MoveHelpImage(int index) {
    index = CommonUtility::MinMax(index, 0, _helpImageCount - 1);
    // Also catches a click beyond either end, which the limits above turn back into the page
    // already shown.
    if (index == _currentIndex) return;
    _currentIndex = index;
    RefreshPageButtons();
    _descriptionText->SetText(LanguageUtility::GetDescription(fmt::format("BUNDLE_DOWNLOAD_GUIDE_{}", index + 1)));

    // The strip moves left by a page and a gap for each page: with a width of 300 and a spacing of
    // 20, index 2 lies at -640.
    const float x = -(_moveX + _layoutGroup->Spacing()) * static_cast<float>(index);
    // A quick second click finds the last move still running, and two tweens would pull at the
    // same x.
    _move.Cancel();
    _move = Tweens::LocalMove(*_moveObject, Axis::X, x, _moveTime).SetEase(_moveTweenType);
}

void ProgressUI::RefreshPageButtons() {
    _leftButton->SetInteractable(_currentIndex != 0);
    // With 3 pages, index 2 is the last, and 2 + 1 equals the count.
    _rightButton->SetInteractable(_currentIndex + 1 != _helpImageCount);
}

void ProgressUI::ShowEndCaps(bool shown) {
    _roundImage->SetEnabled(shown);
    _leftRoundImage->SetEnabled(shown);
}

}  // namespace Vorn
