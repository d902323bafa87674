/*
 * Draws one cell of the item grids and answers the questions about locks and badges that the
 * drawing needs. SetThumbnailItem stores the entry and redraws name, selection mark, picture and
 * badges from it; taps then hand the stored entry to ItemChoice or its index to
 * ImportedBackgrounds. The static tests combine the catalogue row of an item with the player's
 * unlock record. PurchaseAddItemProcess changes that record, saves it and refreshes both grids.
 */
#include "game/lists/items/ThumbnailScrollUI.h"

#include <string>

#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/util/CommonUtility.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/GenderEventName.h"
#include "game/lists/StageRules.h"
#include "game/lists/items/ImportedBackgrounds.h"
#include "game/lists/items/ItemCatalogue.h"
#include "game/lists/items/ItemChoice.h"
#include "game/lists/items/ThumbnailBigScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "services/Notice.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {
namespace {

using FirebaseLogEvnet::FirebaseEventLog;
using Special = ThumbnailScrollSpecialType;

LocalPurchaseInfoData& Unlocks() { return OffLineDataManager::Instance().PurchaseInfo(); }

// Gives false for an index without a row, so such an item counts as neither locked, packaged nor a
// reward.
bool IsOfKind(ThumbnailType type, int index, PurchaseType kind) {
    const CatalogueCSVData* row = ItemCatalogue::RowOf(type, index);
    return row && row->PurchaseType == kind;
}

// For an item that has a row.
int PackageOf(ThumbnailType type, int index) {
    if (type == ThumbnailType::Parts) return PartsUtility::GetPartsInfo(index)->ADPackageItemIndex;
    if (type == ThumbnailType::Motion) return AvatarAnimationUtility::GetAvatarAnimationInfo(index)->ADPackageItemIndex;
    // Whatever is neither part nor motion is looked up as a decoration, so a preset must not come
    // here; IsAcquireOneDayItem turns presets away first.
    return DecorationItemUtility::GetDecorationItemInfo(index)->ADPackageItemIndex;
}

void UnlockPart(int index) {
    // The unlock is recorded before the row is looked up, so an index without a row is still
    // recorded and only the analytics event is left out.
    Unlocks().AddADPurchasePartsItem(index);
    if (const PartsCSVData* row = PartsUtility::GetPartsInfo(index))
        FirebaseEventLog(
            GenderEventName("ticket_used", row->Gender, EnumName(row->IsSetParts() ? Parts::Set : row->Parts)));
}

void UnlockMotion(int index) {
    Unlocks().AddADPurchaseMotionItem(index);
    if (const AvatarAnimationCSVData* row = AvatarAnimationUtility::GetAvatarAnimationInfo(index))
        FirebaseEventLog(GenderEventName("ticket_used", row->Gender, "motion"));
}

void UnlockDecoration(int index, FirebaseEvent event) {
    Unlocks().AddADPurchaseDecorationItem(index);
    if (DecorationItemUtility::GetDecorationItemInfo(index)) FirebaseEventLog(event);
}

bool IsOnDoll(const ThumbnailScrollInfo& info) {
    const DecorationCharacterController& editor = *DecorationCharacterController::Instance();
    if (info.Type == ThumbnailType::Motion) return info.Index == editor.GetCurrentMotionIndex();
    return info.Type == ThumbnailType::Parts && editor.IsEquipParts(info.Index);
}

std::string ButtonName(const ThumbnailScrollInfo& info) {
    // Tested first, since a cell with this index and no special type would otherwise be named
    // Item-100. Catalogue item 12 becomes Item12, and imported picture 3 becomes Imported3.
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
    // Stored even when empty, so that a hidden cell keeps no earlier item. The argument is a copy,
    // which lets RefreshCharacterItem pass _currentInfo itself.
    _currentInfo = info;
    EnableUI(info.has_value());
    if (!info) return;
    _thumbnailBtn->Object().SetName(ButtonName(*info));
    SelectItem(IsOnDoll(*info));
    ShowPicture(*info);
    ShowBadges(*info);
}

void ThumbnailScrollUI::SelectItem(bool isSelect) { CommonUtility::SetActive(_selectImage, isSelect); }

// Here and in the two click handlers that use it, value() throws std::bad_optional_access if the
// cell holds no entry, so these are for filled cells only.
void ThumbnailScrollUI::SelectItem() { ItemChoice::Apply(_currentInfo.value()); }

void ThumbnailScrollUI::OnClickItem() { ItemChoice::Choose(_currentInfo.value()); }

void ThumbnailScrollUI::OnClickAddCustomBGBtn() { ImportedBackgrounds::Import(); }

void ThumbnailScrollUI::OnClickDeleteCustomBGBtn() { ImportedBackgrounds::Delete(_currentInfo.value().Index); }

Asset<Sprite> ThumbnailScrollUI::GetThumbnailSprite(ThumbnailType type, int index) {
    if (type == ThumbnailType::Parts) return PartsUtility::GetPartsThumbnailImage(index);
    if (type == ThumbnailType::Motion) return AvatarAnimationUtility::GetAnimationThumbnail(index);
    if (type == ThumbnailType::Preset) return PresetItemUtility::GetPresetThumbnail(index);
    // Other types have no thumbnail; the null sprite makes ShowPicture hide the image.
    return ItemCatalogue::IsDecoration(type) ? DecorationItemUtility::GetDecorationItemThumbnail(index) : nullptr;
}

bool ThumbnailScrollUI::IsPackageItem(ThumbnailType type, int index) {
    return IsOfKind(type, index, PurchaseType::Package);
}
bool ThumbnailScrollUI::IsADPackageItem(ThumbnailType type, int index) {
    return IsOfKind(type, index, PurchaseType::ADPackage);
}
bool ThumbnailScrollUI::IsRewardItem(ThumbnailType type, int index) {
    return IsOfKind(type, index, PurchaseType::Reward);
}
bool ThumbnailScrollUI::IsADItem(ThumbnailType type, int index) { return IsOfKind(type, index, PurchaseType::AD); }

bool ThumbnailScrollUI::IsNewItem(ThumbnailType type, int index) {
    const CatalogueCSVData* row = ItemCatalogue::RowOf(type, index);
    return row && row->IsNew();
}

bool ThumbnailScrollUI::IsADPurchaseItem(ThumbnailType type, int index) {
    if (type == ThumbnailType::Parts) return Unlocks().IsADPurchasePartsItem(index);
    if (type == ThumbnailType::Motion) return Unlocks().IsADPurchaseMotionItem(index);
    if (type == ThumbnailType::Preset) return Unlocks().IsADPurchasePresetItem(index);
    // The type is checked first, so an index of a type without an unlock list is not looked up
    // among the decorations.
    return ItemCatalogue::IsDecoration(type) && Unlocks().IsADPurchaseDecorationItem(index);
}

bool ThumbnailScrollUI::IsAcquireOneDayItem(ThumbnailType type, int index) {
    if (type == ThumbnailType::Preset) return false;
    // An ad package is looked up by its package index, so its items gain and lose the mark
    // together, whereas a reward is looked up by the item's own index.
    if (IsADPackageItem(type, index)) return Unlocks().IsADPurchasePackageItemAcquireOneDay(PackageOf(type, index));
    if (!IsRewardItem(type, index)) return false;
    if (type == ThumbnailType::Parts) return Unlocks().IsRewardPurchasePartsItemAcquireOneDay(index);
    if (type == ThumbnailType::Motion) return Unlocks().IsRewardPurchaseMotionItemAcquireOneDay(index);
    return Unlocks().IsRewardPurchaseDecorationItemAcquireOneDay(index);
}

// The entry is taken by value, so it stays the same even if the refreshes below give the calling
// cell another item.
void ThumbnailScrollUI::PurchaseAddItemProcess(ThumbnailScrollInfo info) {
    switch (info.Type) {
        case ThumbnailType::Parts: UnlockPart(info.Index); break;
        case ThumbnailType::Motion: UnlockMotion(info.Index); break;
        case ThumbnailType::Preset: Unlocks().AddADPurchasePresetItem(info.Index); break;
        case ThumbnailType::BG: UnlockDecoration(info.Index, FirebaseEvent::ticket_used_BG); break;
        case ThumbnailType::SpeechBubble: UnlockDecoration(info.Index, FirebaseEvent::ticket_used_speechbubble); break;
        case ThumbnailType::Decoration_2D: UnlockDecoration(info.Index, FirebaseEvent::ticket_used_2D); break;
        case ThumbnailType::Decoration_3D: UnlockDecoration(info.Index, FirebaseEvent::ticket_used_3D); break;
        default: break;
    }
    // A failed save is reported but neither undoes the unlock nor stops the refreshes, so the
    // grids follow the record as it stands in memory.
    if (!OffLineDataManager::Instance().SavePurchaseInfoData()) Notice::SaveFailed();
    ThumbnailScrollController::Instance()->RefreshList();
    ThumbnailBigScrollController::Instance()->RefreshList();
}

void ThumbnailScrollUI::ShowPicture(const ThumbnailScrollInfo& info) {
    const bool imported = info.SpecialType == Special::CustomBG;
    // Stays null for the cell that adds a picture, which is special but not imported, and for an
    // item without a thumbnail; the image is then hidden.
    Asset<Sprite> picture;
    if (imported) picture = OffLineDataManager::Instance().CustomBGInfo().GetCustomBGSprite(info.Index);
    if (!info.IsSpecial()) picture = GetThumbnailSprite(info.Type, info.Index);
    // The null test has to precede the move, which may leave picture empty.
    _thumbnailImage->Object().SetActive(picture != nullptr);
    _thumbnailImage->SetSprite(std::move(picture));

    _thumbnailRect->SetSize(imported ? ScreenShapedSize(_baseWidth) : SquareSize(_baseWidth));

    CommonUtility::SetActive(_takeOffImage, info.Index == ThumbnailSlot::Empty);
    CommonUtility::SetActive(_customBGAddButton, info.SpecialType == Special::BGAdd);
    CommonUtility::SetActive(_customBGDeleteButton, imported);
}

void ThumbnailScrollUI::ShowBadges(const ThumbnailScrollInfo& info) {
    // Special cells fail each test without a lookup, because their index does not count catalogue
    // rows: imported background 3 would otherwise take on the badges of catalogue background 3.
    const auto is = [&info](bool (*test)(ThumbnailType, int)) {
        return !info.IsSpecial() && test(info.Type, info.Index);
    };
    const bool recommended = StageRules::Recommends(info);
    const bool forbidden = StageRules::Forbids(info);
    // A recommended item is shown without a lock mark, even if it still needs a video.
    const bool locked = is(NeedsVideo) && !recommended;
    const bool isNew = is(IsNewItem);

    // The two lock marks exclude each other. A new item that needs a video and is not recommended
    // shows _adItemImage and _newImage; once unlocked, it keeps only _newImage.
    _adItemImage->SetActive(locked && isNew);
    _ticketImage->SetActive(locked && !isNew);
    _newImage->SetActive((isNew || is(IsAcquireOneDayItem)) && !recommended);
    // The stage's pick wins over the package background, so a recommended package item gets
    // _missionPickBGSprite.
    _bg->SetSprite(recommended ? _missionPickBGSprite : is(IsPackageItem) ? _packageBGSprite : _defaultBGSprite);
    _missionPickImage->SetActive(recommended);
    _missionDisableGroup->SetActive(forbidden);
    _thumbnailBtn->SetInteractable(!forbidden);
}

}  // namespace Vorn
