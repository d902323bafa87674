#pragma once

#include "engine/scene/SceneObject.h"

namespace Vorn {

class AvatarController;
class DecorationObjectItemController;

/// One placed 3D thing, a pet or vehicle or else a doll. It reads and moves the live thing, so a copy is as good.
class DecorationObjectItemInfo {
public:
    DecorationObjectItemInfo(int index, DecorationObjectItemController& objectController);
    explicit DecorationObjectItemInfo(AvatarController& avatarController);

    /// Its decoration row; 0 for a doll.
    int Index() const { return _index; }
    AvatarController* AvatarObject() const;
    DecorationObjectItemController* DecorationObject() const;
    SceneObject* Object() const;

    /// The lowest is in front.
    float ZValue() const;
    void SetZValue(float z) const;
    Vec3 Position() const;
    Quat Rotation() const;
    void SetRotation(Quat rotation) const;
    Vec3 Scale() const;
    void SetScale(Vec3 scale) const;

    /// Gives the thing back to its pool.
    void DeleteItem() const;

private:
    int _index = 0;
    Ref<DecorationObjectItemController> _objectController;
    Ref<AvatarController> _avatarController;
};

}  // namespace Vorn
