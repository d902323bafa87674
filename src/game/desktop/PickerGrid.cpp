#include "game/desktop/PickerGrid.h"

#include "engine/ui/graphics/Image.h"
#include "game/desktop/PickerScreen.h"

namespace Vorn {

void PickerTile::Describe(Type<PickerTile>& type) {
    type.Field("_preview", &PickerTile::_preview).Method("OnClickPicture", &PickerTile::OnClickPicture);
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
    if (!preview) return;
    _waiting = false;
    _preview->SetSprite(*preview);
    _preview->SetEnabled(*preview != nullptr);
}

void PickerRow::UpdateContent(const PickerFiles& files) {
    const auto tiles = Object().GetComponentsInChildren<PickerTile>();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->Object().SetActive(i < files.size());
        if (i < files.size()) tiles[i]->Show(files[i]);
    }
}

void PickerGrid::SetItems(PickerFiles files) {
    for (std::size_t i = 0; i < files.size(); i += 3)
        _tableData.push_back(files.subspan(i, std::min<std::size_t>(3, files.size() - i)));
    UpdateContents();
}

}  // namespace Vorn
