#pragma once

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/util/ObjectPool.h"

namespace Vorn {

class DragMoveDecorationObject;
class DragRotateDecorationObject;
class DragScaleDecorationObject;

/// The pooled shell in which a pet or a vehicle stands in a room. Its origin is on the ground.
class DecorationObjectItemController final : public CommonBehaviour {
public:
    using Pool = ObjectPool<Ref<DecorationObjectItemController>>;

    static void Describe(Type<DecorationObjectItemController>& type);

    Vec3 CurrentScale() const;
    Quat CurrentRotate() const;

    /// Shows the model of a decoration row in place of the last.
    void SetItem(int itemIndex);
    /// A shell that has a layer already stays on it.
    void SetParent(SceneObject* parent, Vec3 position, float zValue, float scale);
    void SetDragSize(float width, float height);
    /// Makes it as large as a room allows, facing the player, and selects it.
    void SetReset();

    void SetControllerWrapper(Pool::Handle wrapper) { _wrapper = wrapper; }
    /// Destroys the model and gives the shell back to its pool; a second call does nothing.
    void DeleteObject();
    /// It was dropped into the bin.
    void DeleteCallback();
    /// For the pool: undoes all that its last user did.
    void OnReleased();

    void DragBegin();
    void DragEnd() {}
    void OnClickObject();

    Ref<DragMoveDecorationObject> DragMoveObject;
    Ref<DragScaleDecorationObject> DragScaleObject;
    Ref<DragRotateDecorationObject> DragRotateObject;

private:
    void OnCreate() override;

    Ref<SceneObject> _vehicleObjectParentTransform;
    Ref<SceneObject> _petObjectParentTransform;
    Ref<RectTransform> _dragRectTransform;

    int _itemIndex = 0;
    Pool::Handle _wrapper;
    Ref<SceneObject> _currentDecorationItem;
    Ref<SceneObject> _parentTransform;
};

}  // namespace Vorn
