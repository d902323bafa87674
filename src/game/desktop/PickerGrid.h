#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "framework/ui/table/TableViewController.h"

namespace Vorn {

class Image;

/// One picture of the picker. It shows a plain icon until its preview is there, and for good when there is none.
class PickerTile final : public CommonBehaviour {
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

using PickerFiles = std::span<const std::filesystem::path>;

class PickerRow final : public TableViewCell<PickerFiles> {
public:
    void UpdateContent(const PickerFiles& files) override;
};

/// The picker's pictures, in rows.
class PickerGrid final : public TableViewController<PickerFiles> {
public:
    void SetItems(PickerFiles files);

private:
    float CellHeightAtIndex(int) const override { return _cellBase->Rectangle()->SizeDelta().y; }
};

}  // namespace Vorn
