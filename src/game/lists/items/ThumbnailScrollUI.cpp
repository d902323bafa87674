#include "game/lists/items/ThumbnailScrollUI.h"

#include <algorithm>
#include <string>

#include "data/saves/OffLineDataManager.h"
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/util/CommonUtility.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/StageRules.h"
#include "game/lists/items/ImportedBackgrounds.h"
#include "game/lists/items/ItemCatalogue.h"
#include "game/lists/items/ItemChoice.h"

namespace Vorn {
namespace {

using Special = ThumbnailScrollSpecialType;

bool IsOnDoll(const ThumbnailScrollInfo& info) {
    const DecorationCharacterController& editor = *DecorationCharacterController::Instance();
    if (info.Type == ThumbnailType::Motion) return info.Index == editor.GetCurrentMotionIndex();
    return info.Type == ThumbnailType::Parts && editor.IsEquipParts(info.Index);
}

std::string ButtonName(const ThumbnailScrollInfo& info) {
    if (info.Index == ThumbnailSlot::Empty) return "TakeOff";
    return (info.IsSpecial() ? "Imported" : "Item") + std::to_string(info.Index);
}

}  // namespace

void ThumbnailScrollUI::Describe(Type<ThumbnailScrollUI>& type) {
    using Self = ThumbnailScrollUI;
    type.Base<GridSlot>()
        .Field("_thumbnailBtn", &Self::_thumbnailBtn)
        .Field("_thumbnailImage", &Self::_thumbnailImage)
        .Field("_thumbnailRect", &Self::_thumbnailRect)
        .Field("_baseWidth", &Self::_baseWidth)
        .Field("_bg", &Self::_bg)
        .Field("_defaultBGSprite", &Self::_defaultBGSprite)
        .Field("_packageBGSprite", &Self::_packageBGSprite)
        .Field("_missionPickBGSprite", &Self::_missionPickBGSprite)
        .Field("_adItemImage", &Self::_adItemImage)
        .Field("_ticketImage", &Self::_ticketImage)
        .Field("_newImage", &Self::_newImage)
        .Field("_missionPickImage", &Self::_missionPickImage)
        .Field("_missionDisableGroup", &Self::_missionDisableGroup)
        .Field("_selectImage", &Self::_selectImage)
        .Field("_takeOffImage", &Self::_takeOffImage)
        .Field("_customBGAddButton", &Self::_customBGAddButton)
        .Field("_customBGDeleteButton", &Self::_customBGDeleteButton)
        .Method("OnClickItem", &Self::OnClickItem)
        .Method("OnClickAddCustomBGBtn", &Self::OnClickAddCustomBGBtn)
        .Method("OnClickDeleteCustomBGBtn", &Self::OnClickDeleteCustomBGBtn);
}

void ThumbnailScrollUI::SetThumbnailItem(std::optional<ThumbnailScrollInfo> info) {
    _currentInfo = info;
    EnableUI(info.has_value());
    if (!info) return;
    _thumbnailBtn->Object().SetName(ButtonName(*info));
    SelectItem(IsOnDoll(*info));
    ShowPicture(*info);
    ShowBadges(*info);
}

void ThumbnailScrollUI::SelectItem(bool isSelect) { CommonUtility::SetActive(_selectImage, isSelect); }

void ThumbnailScrollUI::SelectItem() { ItemChoice::Apply(_currentInfo.value()); }

void ThumbnailScrollUI::OnClickItem() { ItemChoice::Choose(_currentInfo.value()); }

void ThumbnailScrollUI::OnClickAddCustomBGBtn() { ImportedBackgrounds::Import(); }

void ThumbnailScrollUI::OnClickDeleteCustomBGBtn() { ImportedBackgrounds::Delete(_currentInfo.value().Index); }

void ThumbnailScrollUI::ShowPicture(const ThumbnailScrollInfo& info) {
    const bool imported = info.SpecialType == Special::CustomBG;
    Asset<Sprite> picture;
    if (imported) picture = OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(info.Index);
    if (!info.IsSpecial()) picture = ItemCatalogue::GetThumbnailSprite(info.Type, info.Index);
    _thumbnailImage->Object().SetActive(picture != nullptr);
    _thumbnailImage->SetSprite(std::move(picture));

    const Vec2 shape = imported ? Vec2(Screen::Instance().size) : Vec2(1);
    _thumbnailRect->SetSize(shape / std::max(shape.x, shape.y) * _baseWidth * CommonUtility::GetResolutionRatio());

    CommonUtility::SetActive(_takeOffImage, info.Index == ThumbnailSlot::Empty);
    CommonUtility::SetActive(_customBGAddButton, info.SpecialType == Special::BGAdd);
    CommonUtility::SetActive(_customBGDeleteButton, imported);
}

void ThumbnailScrollUI::ShowBadges(const ThumbnailScrollInfo& info) {
    using namespace ItemCatalogue;
    const auto is = [&info](bool (*test)(ThumbnailType, int)) {
        return !info.IsSpecial() && test(info.Type, info.Index);
    };
    const bool recommended = StageRules::Recommends(info);
    const bool forbidden = StageRules::Forbids(info);
    const bool locked = is(NeedsVideo) && !recommended;
    const bool isNew = is(IsNewItem);

    _adItemImage->SetActive(locked && isNew);
    _ticketImage->SetActive(locked && !isNew);
    _newImage->SetActive((isNew || is(IsAcquireOneDayItem)) && !recommended);
    _bg->SetSprite(recommended ? _missionPickBGSprite : is(IsPackageItem) ? _packageBGSprite : _defaultBGSprite);
    _missionPickImage->SetActive(recommended);
    _missionDisableGroup->SetActive(forbidden);
    _thumbnailBtn->SetInteractable(!forbidden);
}

}  // namespace Vorn
