#pragma once

#include <filesystem>
#include <vector>

#include "game/lists/GridController.h"
#include "game/lists/GridRow.h"

namespace Vorn {

class Image;

/// One picture of the picker. It shows a plain icon until its preview is there, and for good when there is none.
class PickerTile final : public GridSlot {
public:
    static void Describe(Type<PickerTile>& type);

    void Show(const std::filesystem::path& file);
    void OnClickPicture();

private:
    void OnLateUpdate() override;

    Ref<Image> _preview;
    std::filesystem::path _file;
    bool _waiting = false;
};

class PickerRow final : public GridRow<std::filesystem::path, PickerTile> {
public:
    static void Describe(Type<PickerRow>& type) { type.Field("_slots", &PickerRow::_slots); }

private:
    void Bind(PickerTile& tile, const std::filesystem::path& file) override { tile.Show(file); }
};

/// The picker's pictures, three to a row.
class PickerGrid final : public GridController<std::filesystem::path> {
public:
    void SetItems(const std::vector<std::filesystem::path>& files) { SetEntries(files, 3); }
};

}  // namespace Vorn
