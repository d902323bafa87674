#include "game/room/photo/BGColorScrollItem.h"

#include "engine/ui/graphics/Image.h"
#include "game/room/photo/BGColorScrollController.h"

namespace Vorn {

void BGColorScrollItem::Describe(Type<BGColorScrollItem>& type) {
    type.Field("_colorImage", &BGColorScrollItem::_colorImage)
        .Field("_selectedImage", &BGColorScrollItem::_selectedImage)
        .Method("OnClickColorBtn", &BGColorScrollItem::OnClickColorBtn);
}

void BGColorScrollItem::UpdateContent(const Color& color) {
    _currentColor = color;
    _colorImage->SetColor(color);
    // The list is asked, because a cell that was made while scrolling has heard of no selection.
    SelectContent(BGColorScrollController::Instance()->SelectedColor());
}

void BGColorScrollItem::SetSelectUI(bool isSelect) { _selectedImage->Object().SetActive(isSelect); }

void BGColorScrollItem::OnClickColorBtn() { BGColorScrollController::Instance()->SelectColor(_currentColor); }

}  // namespace Vorn
