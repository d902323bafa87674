/*
 * Tells the engine's Type description which members of each room record exist and under which
 * names, by pairing a string with a member pointer. A member that is not listed here stays unknown
 * to code that works through Type, so a new field in the header needs its own entry.
 */
#include "data/saves/records/RoomContents.h"

namespace Vorn {

void DecorationCharacter::Describe(Type<DecorationCharacter>& type) {
    using Self = DecorationCharacter;
    type.Field("Gender", &Self::Gender)
        .Field("PartsList", &Self::PartsList)
        .Field("Position", &Self::Position)
        .Field("Scale", &Self::Scale)
        .Field("Rotation", &Self::Rotation)
        .Field("ZValue", &Self::ZValue)
        .Field("AnimationIndex", &Self::AnimationIndex);
}

void DecorationObject::Describe(Type<DecorationObject>& type) {
    using Self = DecorationObject;
    type.Field("ItemIndex", &Self::ItemIndex)
        .Field("Position", &Self::Position)
        .Field("Scale", &Self::Scale)
        .Field("Rotation", &Self::Rotation)
        .Field("ZValue", &Self::ZValue);
}

void DecorationUI::Describe(Type<DecorationUI>& type) {
    type.Field("ItemIndex", &DecorationUI::ItemIndex)
        .Field("Position", &DecorationUI::Position)
        .Field("Scale", &DecorationUI::Scale)
        .Field("Rotaion", &DecorationUI::Rotaion);
}

// Base takes in what DecorationUI describes, so only the text is named here and a field added to
// DecorationUI needs no second entry.
void LocalDecorationUISpeechBubble::Describe(Type<LocalDecorationUISpeechBubble>& type) {
    type.Base<DecorationUI>().Field("DescriptionText", &LocalDecorationUISpeechBubble::DescriptionText);
}

}  // namespace Vorn
