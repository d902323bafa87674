/*
 * Fills the palette, opens and closes it, and applies the chosen colour. The colour of the
 * backdrop image is itself the record of the choice: selecting paints it and then tells the cells,
 * and cells that are filled later read it back.
 */
#include "game/room/photo/BGColorScrollController.h"

#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"

namespace Vorn {

void BGColorScrollController::Describe(Type<BGColorScrollController>& type) {
    using Self = BGColorScrollController;
    type.Base<TableViewControllerBase>()
        .Field("_bgColorList", &Self::_bgColorList)
        .Field("_defaultColorList", &Self::_defaultColorList)
        .Field("_defaultColorIndex", &Self::_defaultColorIndex)
        .Field("_raycastBGButton", &Self::_raycastBGButton)
        .Field("_defaultBG", &Self::_defaultBG)
        .Field("_baseHeight", &Self::_baseHeight)
        .Method("OnClcickBGBtn", &Self::OnClcickBGBtn);
}

void BGColorScrollController::ActiveController(bool isActive) {
    Object().SetActive(isActive);
    // The button behind the palette goes with it, or it would keep catching touches after closing.
    _raycastBGButton->Object().SetActive(isActive);
    CachedScrollRect().SetVertical(isActive);
    if (!isActive) return;
    // Each opening starts at the top of the list, with its cells filled anew.
    CachedScrollRect().SetVerticalNormalizedPosition(1);
    UpdateContents();
}

void BGColorScrollController::LoadData() {
    if (_bgColorList && !_bgColorList->BGColorLIst().empty()) {
        _tableData = _bgColorList->BGColorLIst();
        const std::optional<Color> chosen = _bgColorList->DefaultSelectColor();
        if (!chosen)
            Log::Warning("the palette has no paint {}, so its first is the default",
                         _bgColorList->DefaultSelectColorIndex());
        // The first colour exists here, because an empty list takes the other branch.
        SelectColor(chosen.value_or(_tableData.front()));
    } else {
        _tableData = _defaultColorList;
        // With an index outside the list nothing is selected, and the backdrop keeps its colour.
        if (HasIndex(_defaultColorIndex)) SelectColor(_tableData[static_cast<std::size_t>(_defaultColorIndex)]);
    }
    UpdateContents();
}

void BGColorScrollController::SelectColor(Color color) {
    // Painted before the cells are told, so a cell that asks for the selection already gets the
    // new colour.
    _defaultBG->SetColor(color);
    SelectContent(color);
}

Color BGColorScrollController::SelectedColor() const { return _defaultBG->GetColor(); }

}  // namespace Vorn
