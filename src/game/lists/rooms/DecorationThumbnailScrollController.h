#pragma once

#include "framework/behaviour/SceneSingleton.h"
#include "game/lists/GridController.h"
#include "game/lists/rooms/DecorationThumbnailScrollInfo.h"

namespace Vorn {

/// The list of saved rooms, newest first, behind the slot that saves the present one.
class DecorationThumbnailScrollController final
    : public SceneSingleton<DecorationThumbnailScrollController, GridController<DecorationThumbnailScrollInfo>> {
public:
    /// Shows the list from its top, rebuilt from the record.
    void LoadData();

private:
    void OnInstanceCreated() override { DisAppearAction(); }
};

}  // namespace Vorn
