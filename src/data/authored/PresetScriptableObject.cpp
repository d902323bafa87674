/*
 * Describes a preset's one record and fills it; a repeated fill replaces the background but keeps
 * earlier contents.
 */
#include "data/authored/PresetScriptableObject.h"

namespace Vorn {

void PresetScriptableObject::Describe(Type<PresetScriptableObject>& type) {
    type.Field("PresetData", &PresetScriptableObject::PresetData);
}

void PresetScriptableObject::SetData(int bgItemIndex, const RoomContents& contents) {
    PresetData.BGItemIndex = bgItemIndex;
    PresetData.AddContents(contents);
}

}  // namespace Vorn
