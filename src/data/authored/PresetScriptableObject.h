#pragma once

#include "data/saves/records/DecorationInfoData.h"

namespace Vorn {

/// A ready-made room.
struct PresetScriptableObject {
    static void Describe(Type<PresetScriptableObject>& type);

    /// For authoring: sets the background and appends what stands on a stage.
    void SetData(int bgItemIndex, const RoomContents& contents);

    DecorationInfoData PresetData;
};

}  // namespace Vorn
