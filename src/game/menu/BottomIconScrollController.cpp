/*
 * Runs the room's category bar: it fills the bar with icons, opens the list behind a chosen icon
 * and keeps track of which icon is lit. SelectIcon maps an icon to its list through the Categories
 * table, while SelectContent goes the other way, from a list to the icon that belongs to it.
 * Choosing an icon marks the bar as closed, and AppearAction marks it open again.
 */
#include "game/menu/BottomIconScrollController.h"

#include <algorithm>

#include "data/GlobalValueUtility.h"
#include "engine/render/sprite/Sprite.h"
#include "game/lists/ThumbnailUI.h"
#include "game/room/DecorationUIGroup.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

struct Category {
    BottomIcon_Type icon;
    ThumbnailType list;
    FirebaseEvent event;
};

constexpr Category Categories[] = {
    {BottomIcon_Type::Character, ThumbnailType::Character, FirebaseEvent::main_tap_character},
    {BottomIcon_Type::BG, ThumbnailType::BG, FirebaseEvent::main_tap_bglist},
    {BottomIcon_Type::Decoration_2D, ThumbnailType::Decoration_2D, FirebaseEvent::main_tap_2dlist},
    {BottomIcon_Type::Decoration_3D, ThumbnailType::Decoration_3D, FirebaseEvent::main_tap_3dlist},
    {BottomIcon_Type::SpeechBubble, ThumbnailType::SpeechBubble, FirebaseEvent::main_tap_speechbubblelist},
    {BottomIcon_Type::Motion, ThumbnailType::Motion, FirebaseEvent::None},
    {BottomIcon_Type::Preset, ThumbnailType::Preset, FirebaseEvent::main_tap_preset},
};

}  // namespace

void BottomIconInfo::Describe(Type<BottomIconInfo>& type) {
    using Self = BottomIconInfo;
    type.Field("IconType", &Self::IconType)
        .Field("CompareThumbnailType", &Self::CompareThumbnailType)
        .Field("EnableButtonSprite", &Self::EnableButtonSprite)
        .Field("DisableButtonSprite", &Self::DisableButtonSprite);
}

void BottomIconScrollController::Describe(Type<BottomIconScrollController>& type) {
    using Self = BottomIconScrollController;
    type.Base<TableViewControllerBase>()
        .Field("_iconInfoList", &Self::_iconInfoList)
        .Field("_thumbnailUI", &Self::_thumbnailUI)
        .Field("_baseWidth", &Self::_baseWidth);
}

void BottomIconScrollController::LoadData() {
    CachedScrollRect().SetHorizontalNormalizedPosition(0);
    _tableData = _iconInfoList;
    // Preset is left out of the bar only; it stays in _iconInfoList, where SelectContent can still
    // find it.
    std::erase_if(_tableData, [](const BottomIconInfo& info) { return info.IconType == BottomIcon_Type::Preset; });
    UpdateContents();
}

void BottomIconScrollController::SelectIcon(const BottomIconInfo& info) {
    _prevSelectIconType = info.IconType;
    const auto category = std::ranges::find(Categories, info.IconType, &Category::icon);
    // An icon missing from the table, such as None, opens no list and logs nothing, yet the bar
    // still counts as closed afterwards.
    if (category != std::end(Categories)) {
        _thumbnailUI->SetThumbnailUI(category->list, GlobalValueUtility::IsMissionState());
        if (category->event != FirebaseEvent::None) FirebaseLogEvnet::FirebaseEventLog(category->event);
    }
    _isOpen = false;
}

void BottomIconScrollController::SelectContent(ThumbnailType thumbnailType) {
    const auto found = std::ranges::find(_iconInfoList, thumbnailType, &BottomIconInfo::CompareThumbnailType);
    // Without a match the selection becomes a default entry of type None, which equals no icon of
    // a real type, so IsSelected lights none. It is set before the inherited SelectContent is
    // called.
    _selected = found != _iconInfoList.end() ? *found : BottomIconInfo{};
    SelectContent(_selected);
}

void BottomIconScrollController::AppearAction() {
    DecorationUIGroup::Instance()->SetEnable(true);
    _isOpen = true;
}

}  // namespace Vorn
