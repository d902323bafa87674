/*
 * Keeps the room's stickers and speech bubbles in one list from back to front, and the selection
 * in step with it. Both ways of adding go through TakeItem, which lists an inactive shell; the
 * caller then places it and switches it on. Items are known by an object index that is unique in
 * the list but is no position in it. DeleteIndex leaves the shell to its caller, while
 * DeleteItemAll releases the shells too.
 */
#include "game/room/DecorationUIListController.h"

#include <algorithm>

#include "data/tables/catalogue/DecorationItemUtility.h"
#include "game/room/DecorationItemCreatePosition.h"
#include "game/room/DecorationItemManager.h"
#include "game/room/Room.h"
#include "game/room/handles/DecorationObjectScaleRotateUI.h"

namespace Vorn {

namespace {

// The scale range that the panel gets for a flat item. A new item starts at 1, inside it.
constexpr float MinScale = 0.5F;
constexpr float MaxScale = 1.5F;

}  // namespace

void DecorationUIListController::Describe(Type<DecorationUIListController>& type) {
    using Self = DecorationUIListController;
    type.Field("_objectParent", &Self::_objectParent)
        .Field("_objectMaxCount", &Self::_objectMaxCount)
        .Field("_createPosition", &Self::_createPosition)
        .Field("_decorationScaleRotateUI", &Self::_decorationScaleRotateUI);
}

// The pool outlives the scene, so it gets its shells back before the layer takes them along.
void DecorationUIListController::OnDestroy() { DeleteItemAll(); }

DecorationUIItemController* DecorationUIListController::GetDecorationObjectInfo(const SceneObject* sceneObject) const {
    const auto found = std::ranges::find(_uiItemList, sceneObject, [](const auto& item) { return &item->Object(); });
    return found == _uiItemList.end() ? nullptr : found->Get();
}

// Searches, since raising or removing an item shifts the positions but not the indices. Gives
// end() if no item has the index.
DecorationUIListController::List::iterator DecorationUIListController::Find(int objectIndex) {
    return std::ranges::find(_uiItemList, objectIndex, [](const auto& item) { return item->ObjectIndex(); });
}

void DecorationUIListController::AddUIItem(int itemIndex) {
    DecorationUIItemController* item = TakeItem(itemIndex);
    if (!item) return;
    item->SetParent(_objectParent.Get(), _createPosition->NetxtPosition(), Vec3(1), Quat());
    // Switched on last, so that it is not seen where its last user left it.
    item->Object().SetActive(true);
}

void DecorationUIListController::AddUIItem(int itemIndex, const std::string& speechBubbleText, Vec3 position,
                                           Vec3 scale, Quat rotation) {
    DecorationUIItemController* item = TakeItem(itemIndex);
    if (!item) return;
    if (item->IsSpeechBubble()) item->SetSpeechBubbleText(speechBubbleText);
    // A saved scale of zero would make the item invisible, so it becomes 1. The test is on the
    // squared length: a mirrored (-1, 1, 0) gives 2 and is kept.
    const bool hasNoScale = glm::dot(scale, scale) < 1e-10F;
    item->SetParent(_objectParent.Get(), position, hasNoScale ? Vec3(1) : scale, rotation);
    item->Object().SetActive(true);
}

DecorationUIItemController* DecorationUIListController::TakeItem(int itemIndex) {
    // Both checks come before a shell is taken, so a refusal leaves nothing to give back to the
    // pool.
    if (!Room::CheckSpace(UIItemCount(), _objectMaxCount)) return nullptr;
    const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(itemIndex);
    if (!row || !row->IsUIItem()) return nullptr;

    // The count is usually free, but not after a deletion: if 1 is removed from 0, 1 and 2, the
    // count is 2, which is taken, so the new item gets 3.
    int objectIndex = UIItemCount();
    while (Find(objectIndex) != _uiItemList.end()) ++objectIndex;

    DecorationUIItemController& item = *DecorationItemManager::Instance()->GetDecorationUIItem()->Value();
    item.SetItem(itemIndex, objectIndex);
    _uiItemList.emplace_back(&item);
    return &item;
}

void DecorationUIListController::InitCreatePosition() { _createPosition->InitializeCreatePosition(); }

void DecorationUIListController::SetMoveToLast(int objectIndex) {
    const auto found = Find(objectIndex);
    // Only the one item changes its place: raising B in A B C D gives A C D B.
    if (found != _uiItemList.end()) std::rotate(found, found + 1, _uiItemList.end());
}

void DecorationUIListController::DeleteIndex(int objectIndex) {
    const auto found = Find(objectIndex);
    if (found == _uiItemList.end()) return;
    // Must precede the erasing, after which the iterator no longer refers to this item.
    Deselect(**found);
    _uiItemList.erase(found);
}

void DecorationUIListController::DeleteItemAll() {
    // The list is emptied before the first shell is released, so nothing that runs meanwhile can
    // find a released shell in it.
    for (const auto& item : std::exchange(_uiItemList, {})) {
        Deselect(*item);
        item->DeleteObject();
    }
}

// The shell is about to become another item, which the sliders must not move.
void DecorationUIListController::Deselect(const DecorationUIItemController& item) {
    if (_lastSelectObject.Get() == &item.Object()) _lastSelectObject = {};
    // Asked separately, because EnableScaleUI can show an item on the panel without making it the
    // last selected one.
    if (_decorationScaleRotateUI->IsSelected(item)) _decorationScaleRotateUI->Hide();
}

void DecorationUIListController::SetSelectUi(SceneObject* sceneObject) {
    _lastSelectObject = sceneObject;
    EnableScaleUI(sceneObject);
}

void DecorationUIListController::EnableScaleUI(const SceneObject* sceneObject) {
    // An object that is not listed, or null, leaves the panel as it is.
    if (DecorationUIItemController* item = GetDecorationObjectInfo(sceneObject)) {
        _decorationScaleRotateUI->SetUiSclaeRotateUI(true, item, MinScale, MaxScale);
    }
}

}  // namespace Vorn
