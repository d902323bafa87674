/*
 * Shows and hides the loading overlay, with a background drawn at random and a flip-book spinner
 * that runs from OpenLoading until CloseLoading.
 */
#include "game/menu/LoadingUI.h"

#include "engine/core/Random.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/CommonUtility.h"

namespace Vorn {

void LoadingUI::Describe(Type<LoadingUI>& type) {
    using Self = LoadingUI;
    type.Field("_uiGroup", &Self::_uiGroup)
        .Field("_bgImage", &Self::_bgImage)
        .Field("_bgSpriteList", &Self::_bgSpriteList)
        .Field("_characterObjectList", &Self::_characterObjectList)
        .Field("_loadingImage", &Self::_loadingImage)
        .Field("_loadingSprite", &Self::_loadingSprite)
        .Field("_loadingAniValue", &Self::_loadingAniValue)
        .Method("OnClickOpenLoading", &Self::OnClickOpenLoading);
}

void LoadingUI::OpenLoading() {
    _uiGroup->SetActive(true);
    SetRandomBg();
    SetRandomCharacterImage();
    // Opening twice without closing would otherwise leave two flip-books changing the same image.
    _spinner.Cancel();
    _spinner = Tweens::FlipBook(*_loadingImage, _loadingSprite, _loadingAniValue);
}

void LoadingUI::CloseLoading() {
    _spinner.Cancel();
    _uiGroup->SetActive(false);
}

void LoadingUI::SetRandomBg() {
    // With no sprites listed the image keeps the one it has, and no index is drawn from an empty
    // range. With three sprites the index must be 0, 1 or 2.
    if (!_bgSpriteList.empty()) _bgImage->SetSprite(_bgSpriteList[Random::Index(_bgSpriteList.size())]);
}

void LoadingUI::SetRandomCharacterImage() { CommonUtility::SetActive(_characterObjectList, false); }

}  // namespace Vorn
