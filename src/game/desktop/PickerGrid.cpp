/*
 * Lets a tile ask its screen's folder for a preview each frame until there is an answer.
 */
#include "game/desktop/PickerGrid.h"

#include "engine/ui/graphics/Image.h"
#include "game/desktop/PickerScreen.h"

namespace Vorn {

void PickerTile::Describe(Type<PickerTile>& type) {
    type.Base<GridSlot>()
        .Field("_preview", &PickerTile::_preview)
        .Method("OnClickPicture", &PickerTile::OnClickPicture);
}

void PickerTile::Show(const std::filesystem::path& file) {
    _file = file;
    _waiting = true;
    _preview->SetEnabled(false);
}

void PickerTile::OnClickPicture() { Object().GetComponentInParent<PickerScreen>()->Choose(_file); }

void PickerTile::OnLateUpdate() {
    if (!_waiting) return;
    const auto preview = Object().GetComponentInParent<PickerScreen>()->Folder().Preview(_file);
    // No value means not decided yet, so the tile asks again next frame. A null preview is a final
    // answer and leaves the image off.
    if (!preview) return;
    _waiting = false;
    _preview->SetSprite(*preview);
    _preview->SetEnabled(*preview != nullptr);
}

}  // namespace Vorn
