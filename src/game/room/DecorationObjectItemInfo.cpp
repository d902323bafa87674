/*
 * Gives pets, vehicles and dolls one interface for depth, position, rotation and scale. Each
 * constructor sets one of two references, and the methods forward to whichever is set. No
 * transform is stored here, which is why the setters can be const and why changes through a copy
 * reach the same thing.
 */
#include "game/room/DecorationObjectItemInfo.h"

#include "game/avatar/AvatarController.h"
#include "game/room/DecorationObjectItemController.h"
#include "game/room/handles/DragMoveDecorationObject.h"
#include "game/room/handles/DragRotateDecorationObject.h"
#include "game/room/handles/DragScaleDecorationObject.h"

namespace Vorn {

DecorationObjectItemInfo::DecorationObjectItemInfo(int index, DecorationObjectItemController& objectController)
    : _index(index), _objectController(&objectController) {}

// Leaves _index at 0, the value that stands for a doll.
DecorationObjectItemInfo::DecorationObjectItemInfo(AvatarController& avatarController)
    : _avatarController(&avatarController) {}

AvatarController* DecorationObjectItemInfo::AvatarObject() const { return _avatarController.Get(); }
DecorationObjectItemController* DecorationObjectItemInfo::DecorationObject() const { return _objectController.Get(); }

// Null when neither reference is set. Code that searches by object must therefore not look for
// null.
SceneObject* DecorationObjectItemInfo::Object() const {
    if (_objectController) return &_objectController->Object();
    return _avatarController ? &_avatarController->Object() : nullptr;
}

// Depth is the local z of the scene object, so it is relative to the parent.
float DecorationObjectItemInfo::ZValue() const { return Object() ? Object()->LocalPosition().z : 0; }

void DecorationObjectItemInfo::SetZValue(float z) const {
    // Keeps x and y, so changing the order never shifts the thing sideways.
    if (SceneObject* object = Object()) object->SetLocalPosition(Vec3(Vec2(object->LocalPosition()), z));
}

Vec3 DecorationObjectItemInfo::Position() const {
    // A shell's position is read from its move handle, the same one that SetParent writes to; the
    // scene object's local position is not used for it.
    if (_objectController) return _objectController->DragMoveObject->CurrentPosition();
    return _avatarController ? _avatarController->CurrentPosition() : Vec3(0);
}

Quat DecorationObjectItemInfo::Rotation() const {
    if (_objectController) return _objectController->CurrentRotate();
    return _avatarController ? _avatarController->CurrentRotate() : Quat();
}

void DecorationObjectItemInfo::SetRotation(Quat rotation) const {
    if (_objectController) _objectController->DragRotateObject->SetRotation(rotation);
    if (_avatarController) _avatarController->SetCurrentRotate(rotation);
}

Vec3 DecorationObjectItemInfo::Scale() const {
    if (_objectController) return _objectController->CurrentScale();
    // Without a thing the answer is the neutral scale 1, as it is the identity for Rotation and
    // zero for Position.
    return _avatarController ? _avatarController->CurrentScale() : Vec3(1);
}

void DecorationObjectItemInfo::SetScale(Vec3 scale) const {
    // The two tests need no else, since a constructor sets only one of the references.
    if (_objectController) _objectController->DragScaleObject->SetScale(scale);
    if (_avatarController) _avatarController->SetCurrentScale(scale);
}

void DecorationObjectItemInfo::DeleteItem() const {
    if (_objectController) _objectController->DeleteObject();
    if (_avatarController) _avatarController->DeleteObject();
}

}  // namespace Vorn
