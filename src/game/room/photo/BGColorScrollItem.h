/*
 * Keeps the colour that one cell shows and marks the cell when that colour is the selected one.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/ui/table/TableViewCell.h"

namespace Vorn {

class Image;

/// One paint of the palette.
class BGColorScrollItem final : public TableViewCell<Color> {
public:
    static void Describe(Type<BGColorScrollItem>& type);

    void UpdateContent(const Color& color) override;
    // Cells are matched by colour, not by position, so two cells of equal colour are marked
    // together.
    void SelectContent(const Color& color) override { SetSelectUI(color == _currentColor); }
    void RefreshContent() override { UpdateContent(_currentColor); }
    void SetSelectUI(bool isSelect);
    void OnClickColorBtn();

private:
    Ref<Image> _colorImage;
    Ref<Image> _selectedImage;
    Color _currentColor;
};

}  // namespace Vorn
