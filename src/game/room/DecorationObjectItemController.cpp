/*
 * Holds a pet or vehicle model inside a reusable shell and connects the shell's drag handles to
 * the list of placed things. SetItem loads the model, SetParent puts the shell on its layer, and
 * DeleteObject destroys the model and releases the shell. Dragging or clicking reports to the list
 * controller, which changes the depth and the selection. OnReleased clears the parent and the
 * handles so that the next user starts fresh.
 */
#include "game/room/DecorationObjectItemController.h"

#include "data/tables/catalogue/DecorationItemUtility.h"
#include "engine/scene/RectTransform.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/handles/DragMoveDecorationObject.h"
#include "game/room/handles/DragRotateDecorationObject.h"
#include "game/room/handles/DragScaleDecorationObject.h"

namespace Vorn {

namespace {

// Instance() must not be null here, so the callers below need a living list controller.
DecorationObjectListController& List() { return *DecorationObjectListController::Instance(); }

}  // namespace

void DecorationObjectItemController::Describe(Type<DecorationObjectItemController>& type) {
    using Self = DecorationObjectItemController;
    type.Field("DragMoveObject", &Self::DragMoveObject)
        .Field("DragScaleObject", &Self::DragScaleObject)
        .Field("DragRotateObject", &Self::DragRotateObject)
        .Field("_vehicleObjectParentTransform", &Self::_vehicleObjectParentTransform)
        .Field("_petObjectParentTransform", &Self::_petObjectParentTransform)
        .Field("_dragRectTransform", &Self::_dragRectTransform)
        .Method("OnClickObject", &Self::OnClickObject);
}

void DecorationObjectItemController::OnCreate() {
    // Connected once when the shell is created, not each time it is taken from the pool.
    DragMoveObject->DragBeginCallback.Connect(this, &DecorationObjectItemController::DragBegin);
    DragMoveObject->DragEndCallback.Connect(this, &DecorationObjectItemController::DragEnd);
    DragMoveObject->DeleteCallback.Connect(this, &DecorationObjectItemController::DeleteCallback);
}

Vec3 DecorationObjectItemController::CurrentScale() const { return DragScaleObject->CurrentScale(); }
Quat DecorationObjectItemController::CurrentRotate() const { return DragRotateObject->CurrentRotation(); }

void DecorationObjectItemController::SetItem(int itemIndex) {
    const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(itemIndex);
    // An unknown row leaves the shell with its present index and model.
    if (!row) return;
    _itemIndex = itemIndex;
    // The old model goes before the new one is fetched, so a row without a model leaves the shell
    // empty.
    if (_currentDecorationItem) _currentDecorationItem->Destroy();

    _currentDecorationItem = DecorationItemUtility::GetDecorationItemController(itemIndex);
    if (!_currentDecorationItem) return;
    const bool isVehicle = row->ItemType == DecorationItemType::Vehicle;
    _currentDecorationItem->SetParent((isVehicle ? _vehicleObjectParentTransform : _petObjectParentTransform).Get());
}

void DecorationObjectItemController::SetParent(SceneObject* parent, Vec3 position, float zValue, float scale) {
    // The first parent is kept until OnReleased clears it; a later call with another parent still
    // applies its position, depth and scale.
    if (!_parentTransform) _parentTransform = parent;
    Object().SetParent(_parentTransform.Get());
    // Only z is written here, with x and y kept. The position itself goes through the move handle
    // below.
    Object().SetLocalPosition(Vec3(Vec2(Object().LocalPosition()), zValue));
    Object().SetLocalScale(Vec3(scale));
    DragMoveObject->SetPosition(position);
}

void DecorationObjectItemController::SetDragSize(float width, float height) {
    _dragRectTransform->SetSizeDelta({width, height});
}

void DecorationObjectItemController::SetReset() {
    DragScaleObject->SetScale(Vec3(DecorationObjectListController::ResetScale));
    DragRotateObject->SetRotation(Quat());
    // Selecting comes last, so the scale and rotate controls are shown for a thing that already
    // has its reset values.
    List().SetSelectObejct(&Object());
}

void DecorationObjectItemController::DeleteObject() {
    if (_currentDecorationItem) _currentDecorationItem->Destroy();
    _itemIndex = 0;
    if (_wrapper) _wrapper->Release();
}

void DecorationObjectItemController::DeleteCallback() {
    // The list forgets the shell before the pool gets it back. Otherwise a reused shell could
    // still be found through its old entry.
    List().DeleteObject(&Object());
    DeleteObject();
    // The list hides the controls by itself only when it becomes empty, so they are hidden here
    // for the other cases too.
    List().DisableScaleUI();
}

void DecorationObjectItemController::OnReleased() {
    // Dropping the handle keeps a later DeleteObject from releasing a shell that is already back
    // in the pool.
    _wrapper = {};
    _parentTransform = {};
    DragMoveObject->Initialized();
    DragScaleObject->Initialized();
    DragRotateObject->Initialized();
}

void DecorationObjectItemController::DragBegin() {
    // Touch brings the thing to the front and SetSelectObejct then shows its controls; a plain
    // click takes this same path.
    List().Touch(&Object());
    List().SetSelectObejct(&Object());
}

void DecorationObjectItemController::OnClickObject() {
    // The child count is used as the index to put the shell after its siblings.
    if (_parentTransform) Object().SetSiblingIndex(_parentTransform->Children().size());
    DragBegin();
}

}  // namespace Vorn
