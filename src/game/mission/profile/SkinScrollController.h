#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "game/lists/GridController.h"

namespace Vorn {

/// The profile editor's grid of page skins; an entry is a skin index.
class SkinScrollController final : public SceneSingleton<SkinScrollController, GridController<int>> {
public:
    /// Lists every skin, and selects the one that the page wears.
    void LoadData();

    int SelectSkinIndex() const { return _selectScinIndex; }
    /// Only moves the mark.
    void SelectSkin(int skinIndex);

private:
    /// The editor's window is as wide on every screen.
    float CellHeightAtIndex(int /*row*/) const override { return _baseHeight; }

    int _selectScinIndex = 0;
};

}  // namespace Vorn
