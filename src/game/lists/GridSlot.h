#pragma once

#include <cstddef>

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// One place in a GridRow. It refers to nothing outside its own object, so a clone of it works anywhere.
class GridSlot : public CommonBehaviour {
public:
    /// _uiGroup, and _widened, so that the rows copied from a widened template are widened too.
    static void Describe(Type<GridSlot>& type) {
        type.Field("_uiGroup", &GridSlot::_uiGroup).Field("_widened", &GridSlot::_widened);
    }

    void EnableUI(bool enable) { _uiGroup->SetActive(enable); }

    /// How many slots a row of `columns` on the reference screen holds on this one, in a grid that widens its rows. A
    /// wide screen adds a third of them for each third that it is wider, so that a tablet shows more rows of cells that
    /// are hardly larger, rather than one row of big ones. Such grids have three or six columns on the reference
    /// screen.
    static std::size_t Columns(std::size_t columns);
    /// How many times wider a cell is than on the reference screen, in a grid that widens its rows or in one that does
    /// not. As high it may be.
    static float Growth(bool widened);
    /// Its row holds more slots on a wide screen.
    void SetWidened() { _widened = true; }

protected:
    // The size of a picture whose longer side is `baseWidth` on the reference screen.
    Vec2 SquareSize(float baseWidth) const;
    // A picture of the screen's shape within the same cell: never taller than `baseWidth`.
    Vec2 ScreenShapedSize(float baseWidth) const;

private:
    Ref<SceneObject> _uiGroup;  // All that it shows.
    bool _widened = false;
};

}  // namespace Vorn
