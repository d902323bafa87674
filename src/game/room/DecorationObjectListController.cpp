/*
 * Places pets, vehicles and dolls in the room, keeps the list of them and decides which is in
 * front. Adding runs in two stages: TakeItem or TakeAvatar gets a prepared thing from a pool, and
 * Place lists it and gives it its transform. Depth comes from the shared counter _zValue, which
 * falls by one step for each thing placed or touched and is renumbered when it gets too low. The
 * last selected thing and the last selected doll are remembered separately, and deleting clears
 * both.
 */
#include "game/room/DecorationObjectListController.h"

#include <algorithm>

#include "data/tables/catalogue/DecorationItemUtility.h"
#include "game/avatar/AvatarManager.h"
#include "game/room/DecorationItemCreatePosition.h"
#include "game/room/DecorationItemManager.h"
#include "game/room/Room.h"
#include "game/room/handles/DecorationObjectScaleRotateUI.h"
#include "game/room/handles/DragRotateDecorationObject.h"

namespace Vorn {

void DecorationObjectListController::Describe(Type<DecorationObjectListController>& type) {
    using Self = DecorationObjectListController;
    type.Field("_objectParent", &Self::_objectParent)
        .Field("_objectScale", &Self::_objectScale)
        .Field("_zdistanceValue", &Self::_zdistanceValue)
        .Field("_objectMaxCount", &Self::_objectMaxCount)
        .Field("_objectScaleMin", &Self::_objectScaleMin)
        .Field("_objectScaleMax", &Self::_objectScaleMax)
        .Field("_objectDefaultScale", &Self::_objectDefaultScale)
        .Field("_createPosition", &Self::_createPosition)
        .Field("_decorationScaleRotateUI", &Self::_decorationScaleRotateUI);
}

// The pools outlive the scene, so they get their things back before the layer takes them along.
void DecorationObjectListController::OnDestroy() { DeleteItemAll(); }

const DecorationObjectItemInfo* DecorationObjectListController::GetDecorationObjectInfo(
    const SceneObject* sceneObject) const {
    // The projection compares live scene objects. The null test below matters because an entry
    // whose thing is gone also yields null and would match. The result points into the list, so it
    // must not be kept across an addition or removal.
    const auto found = std::ranges::find(_objectItemList, sceneObject, &DecorationObjectItemInfo::Object);
    return sceneObject && found != _objectItemList.end() ? &*found : nullptr;
}

void DecorationObjectListController::AddObjectItem(int itemIndex) {
    if (DecorationObjectItemController* item = TakeItem(itemIndex)) Place({itemIndex, *item});
}

void DecorationObjectListController::AddObjectItem(int itemIndex, Vec3 position, Quat rotation, Vec3 scale,
                                                   float zValue) {
    if (DecorationObjectItemController* item = TakeItem(itemIndex)) {
        Place({itemIndex, *item}, position, rotation, scale, zValue);
    }
}

void DecorationObjectListController::AddAvatar(Gender gender, bool isDefaultParts, const std::vector<int>& partsList,
                                               int animationIndex) {
    if (AvatarController* avatar = TakeAvatar(gender, isDefaultParts, partsList, animationIndex)) {
        Place(DecorationObjectItemInfo(*avatar));
    }
}

void DecorationObjectListController::AddAvatar(Gender gender, const std::vector<int>& partsList, int animationIndex,
                                               Vec3 position, Quat rotation, Vec3 scale, float zValue) {
    // Restored dolls pass false for the default parts and are dressed from partsList.
    if (AvatarController* avatar = TakeAvatar(gender, false, partsList, animationIndex)) {
        Place(DecorationObjectItemInfo(*avatar), position, rotation, scale, zValue);
    }
}

bool DecorationObjectListController::HasSpace() const { return Room::CheckSpace(ObjectItemCount(), _objectMaxCount); }

DecorationObjectItemController* DecorationObjectListController::TakeItem(int itemIndex) const {
    // Space and row are checked before a shell is taken, so a refusal leaves nothing to give back
    // to the pool.
    if (!HasSpace()) return nullptr;
    const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(itemIndex);
    if (!row || !row->IsObjectItem()) return nullptr;

    DecorationObjectItemController& item = *DecorationItemManager::Instance()->GetDecorationObjectItem()->Value();
    item.SetItem(itemIndex);
    item.SetDragSize(row->ObjectDragSizeX, row->ObjectDragSizeY);
    item.DragRotateObject->SetEnabled(false);
    item.Object().SetActive(true);
    return &item;
}

AvatarController* DecorationObjectListController::TakeAvatar(Gender gender, bool isDefaultParts,
                                                             const std::vector<int>& partsList,
                                                             int animationIndex) const {
    if (!HasSpace()) return nullptr;
    // GetAvatar may give no handle; the null result then makes AddAvatar place nothing.
    const AvatarPool::Handle handle = AvatarManager::Instance()->GetAvatar(gender);
    if (!handle) return nullptr;

    AvatarController& avatar = *handle->Value();
    avatar.Dress(isDefaultParts, partsList);
    avatar.EnableDragComponent(true);
    avatar.DragRotateObject->SetEnabled(false);
    avatar.Object().SetActive(true);
    avatar.SetAnimation(animationIndex);
    return &avatar;
}

void DecorationObjectListController::Place(const DecorationObjectItemInfo& info) {
    // The arguments are worked out before the thing joins the list. If GetNextZValue renumbers, it
    // covers only the older things, and the new one comes in front of them.
    Place(info, _createPosition->NetxtPosition(), Quat(), Vec3(_objectDefaultScale), GetNextZValue());
}

// Shared by new and restored things. With a step of 1 and _zValue at -3, restoring a thing at -5
// lowers the counter to min(-3, -6) = -6, while one at -1 leaves it at -3.
void DecorationObjectListController::Place(const DecorationObjectItemInfo& info, Vec3 position, Quat rotation,
                                           Vec3 scale, float zValue) {
    AddObjectItem(info);
    info.SetRotation(rotation);
    info.SetScale(scale);
    // Set on the thing at once, because the renumbering sorts by the live depth and a doll gets
    // its parent only in the next frame.
    info.SetZValue(zValue);
    // A restored thing keeps its stored depth, and whatever is touched next must still come in front of it.
    _zValue = std::min(_zValue, zValue - _zdistanceValue);

    if (DecorationObjectItemController* item = info.DecorationObject()) {
        item->SetParent(ObjectParent(), position, zValue, _objectScale);
    } else if (AvatarController* avatar = info.AvatarObject()) {
        // Set now so that the delayed call below can read it back through info.Position().
        avatar->SetCurrentPosition(position);
        // Its depth is read again then, because the room may have been renumbered meanwhile.
        avatar->InvokeNextFrame(OwnedBy(this, [this, info] {
            info.AvatarObject()->SetParent(ObjectParent(), info.Position(), info.ZValue(), _objectScale);
        }));
    }
}

void DecorationObjectListController::InitCreatePosition() { _createPosition->InitializeCreatePosition(); }

void DecorationObjectListController::DeleteObject(const SceneObject* sceneObject) {
    // Only forgets the thing; giving it back to the pool is up to the caller, as
    // DecorationObjectItemController::DeleteCallback does. An object that is not listed removes
    // nothing.
    std::erase_if(_objectItemList, [sceneObject](const auto& info) { return info.Object() == sceneObject; });
    // Both selections are cleared, or ChangeMotion could go on looking for a thing that has left
    // the room.
    if (_lastSelectObject.Get() == sceneObject) _lastSelectObject = {};
    if (_lastSelectCharacter.Get() == sceneObject) _lastSelectCharacter = {};
    if (_objectItemList.empty()) DisableScaleUI();
}

void DecorationObjectListController::DeleteItemAll() {
    // The list is emptied before the first deletion, so anything that looks into it meanwhile
    // finds no half-deleted entries.
    for (const DecorationObjectItemInfo& info : std::exchange(_objectItemList, {})) info.DeleteItem();
    // With nothing left to stay in front of, the depths start again from 0.
    _zValue = 0;
    _lastSelectObject = {};
    _lastSelectCharacter = {};
    DisableScaleUI();
}

float DecorationObjectListController::GetNextZValue() {
    // The counter may not reach the depth of the parent's own offset. With the parent at z = 10
    // and a step of 1, a counter of -10 triggers the renumbering: three things get 0, -1 and -2,
    // this call returns -3 and the counter moves on to -4.
    if (_objectParent->LocalPosition().z <= -_zValue) RefreshZValue();
    return std::exchange(_zValue, _zValue - _zdistanceValue);
}

void DecorationObjectListController::RefreshZValue() {
    // A copy is sorted so that the list keeps its own order; the copies still write to the live
    // things.
    std::vector<DecorationObjectItemInfo> backToFront = _objectItemList;
    // The greatest z is the furthest back and comes first. The stable sort keeps things of equal
    // depth in list order.
    std::ranges::stable_sort(backToFront, std::ranges::greater(), &DecorationObjectItemInfo::ZValue);
    _zValue = 0;
    for (const DecorationObjectItemInfo& info : backToFront) {
        info.SetZValue(_zValue);
        _zValue -= _zdistanceValue;
    }
}

void DecorationObjectListController::ChangeZValue(const SceneObject* sceneObject, float z) {
    if (const DecorationObjectItemInfo* info = GetDecorationObjectInfo(sceneObject)) info->SetZValue(z);
}

void DecorationObjectListController::Touch(const SceneObject* sceneObject) {
    // The next depth is below all those given so far, which puts the touched thing in front. If
    // this renumbers, the thing first gets a place among the others and then the new front value.
    // A step is used up even when the object is not listed.
    ChangeZValue(sceneObject, GetNextZValue());
    Room::OnThingTouched("3D_OBJECT_DRAG_MESSAGE");
}

void DecorationObjectListController::SetSelectObejct(SceneObject* sceneObject) {
    // Remembered even if the object is not in the list; EnableScaleUI then leaves the controls as
    // they are.
    _lastSelectObject = sceneObject;
    EnableScaleUI(sceneObject);
}

void DecorationObjectListController::SetSelectCharacter(SceneObject* sceneObject) {
    // Kept apart from _lastSelectObject, so selecting a pet or vehicle afterwards does not change
    // which doll ChangeMotion acts on.
    _lastSelectCharacter = sceneObject;
    SetSelectObejct(sceneObject);
}

void DecorationObjectListController::EnableScaleUI(const SceneObject* sceneObject) {
    if (const DecorationObjectItemInfo* info = GetDecorationObjectInfo(sceneObject)) {
        // The smallest and largest scale come from this controller's fields, so the same limits
        // hold for pets, vehicles and dolls.
        _decorationScaleRotateUI->SetSclaeRotateUI(true, info, _objectScaleMin, _objectScaleMax);
    }
}

void DecorationObjectListController::DisableScaleUI() { _decorationScaleRotateUI->Hide(); }

void DecorationObjectListController::ChangeMotion(int motionIndex) {
    // With no doll selected the pointer is null, the lookup returns null and nothing happens.
    const DecorationObjectItemInfo* info = GetDecorationObjectInfo(_lastSelectCharacter.Get());
    if (info && info->AvatarObject()) info->AvatarObject()->SetAnimation(motionIndex);
}

}  // namespace Vorn
