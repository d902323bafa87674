/*
 * Holds a scene object's place relative to its parent and derives world values by walking up the
 * parent chain. The local setters write their value and then call MarkMoved, which flags the
 * object and its descendants. UpdateWorldMatrix rebuilds the matrix from the parent's and clears
 * the flag.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace Vorn {

Vec2 SceneObject::AnchorPoint() const { return _rectangle ? _rectangle->AnchorPoint() : Vec2(); }

Vec3 SceneObject::LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }

void SceneObject::SetLocalPosition(Vec3 position) {
    // _offset leaves out the anchor: with an anchor point of (100, 50), a local position of (110,
    // 50, 0) is kept as (10, 0, 0).
    _offset = position - Vec3(AnchorPoint(), 0);
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkMoved();
}

void SceneObject::SetWorldPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Quat SceneObject::WorldRotation() const { return _parent ? _parent->WorldRotation() * _rotation : _rotation; }

void SceneObject::SetWorldRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->WorldRotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Undone link by link, because a flattened object's matrix has no inverse.
    Vec3 local = glm::conjugate(_rotation) * ((_parent ? _parent->WorldToLocal(point) : point) - LocalPosition());
    // A flattened axis yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

void SceneObject::MarkMoved() {
    // Stopping here relies on the descendants of a flagged object being flagged already.
    if (_moved) return;
    _moved = true;
    for (SceneObject* child : _children) child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const {
    const Mat4 local = Compose(LocalPosition(), _rotation, _scale);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _moved = false;
}

}  // namespace Vorn
