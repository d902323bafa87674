#pragma once

#include "game/lists/GridController.h"

namespace Vorn {

/// The page's grid of posts, newest first; an entry is a mission index.
class MissionScrollController final : public GridController<int> {
public:
    static void Describe(Type<MissionScrollController>& type);

    /// Without posts, `_emptyUIGroup` shows in its place.
    void LoadData();

private:
    Ref<SceneObject> _emptyUIGroup;
};

}  // namespace Vorn
