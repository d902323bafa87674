#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// One place in a GridRow. It refers to nothing outside its own object, so a clone of it works anywhere.
class GridSlot : public CommonBehaviour {
public:
    /// _uiGroup
    static void Describe(Type<GridSlot>& type) { type.Field("_uiGroup", &GridSlot::_uiGroup); }

    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }

    /// How many times wider a cell is than on the reference screen, and as high it may be: a wide screen makes the
    /// cells larger, never more of them.
    static float Growth();

protected:
    // The size of a picture whose longer side is `baseWidth` on the reference screen.
    static Vec2 SquareSize(float baseWidth);
    // A picture of the screen's shape within the same cell: never taller than `baseWidth`.
    static Vec2 ScreenShapedSize(float baseWidth);

private:
    Ref<SceneObject> _uiGroup;  // All that it shows.
};

}  // namespace Vorn
