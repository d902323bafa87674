#pragma once

#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// A doll that stands in a room.
struct DecorationCharacter {
    static void Describe(Type<DecorationCharacter>& type);

    Vorn::Gender Gender{};
    std::vector<int> PartsList;
    Vec3 Position;
    Vec3 Scale;
    Quat Rotation;
    float ZValue = 0;
    int AnimationIndex = 0;
};

/// A vehicle or pet that stands in a room.
struct DecorationObject {
    static void Describe(Type<DecorationObject>& type);

    int ItemIndex = 0;
    Vec3 Position;
    Vec3 Scale;
    Quat Rotation;
    float ZValue = 0;
};

/// A picture placed in a room. A negative x scale mirrors it.
struct DecorationUI {
    static void Describe(Type<DecorationUI>& type);

    int ItemIndex = 0;
    Vec3 Position;
    Vec3 Scale;
    Quat Rotaion;
};

/// A sticker or speech bubble placed in a room.
struct LocalDecorationUISpeechBubble : DecorationUI {
    static void Describe(Type<LocalDecorationUISpeechBubble>& type);

    std::string DescriptionText;
};

/// Everything that stands on the live stage, as plain values, each list in stage order.
struct RoomContents {
    std::vector<DecorationCharacter> characters;
    std::vector<DecorationObject> objects;
    std::vector<LocalDecorationUISpeechBubble> uiItems;
};

}  // namespace Vorn
