#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "framework/ui/table/TableViewController.h"
#include "game/lists/rooms/DecorationThumbnailScrollInfo.h"

namespace Vorn {

/// The list of saved rooms, newest first, behind the slot that saves the present one.
class DecorationThumbnailScrollController final
    : public SceneSingleton<DecorationThumbnailScrollController,
                            TableViewController<std::vector<DecorationThumbnailScrollInfo>>> {
public:
    static void Describe(Type<DecorationThumbnailScrollController>& type);

    /// Shows the list, rebuilt from the record and scrolled to the top.
    void LoadData();
    void RefreshList() { RefreshContentList(); }
    void AppearAction() { Object().SetActive(true); }
    void DisAppearAction() { Object().SetActive(false); }

private:
    void OnInstanceCreated() override { DisAppearAction(); }
    float CellHeightAtIndex(int index) const override;

    float _baseHeight = 100;
};

}  // namespace Vorn
