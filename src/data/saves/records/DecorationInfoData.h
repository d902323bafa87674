#pragma once

#include <string>
#include <vector>

#include "data/saves/pictures/LazySprite.h"
#include "data/saves/records/RoomContents.h"

namespace Vorn {

/// One room, saved by the player or authored as a preset. Its items may be ones that no table has.
struct DecorationInfoData {
    static void Describe(Type<DecorationInfoData>& type);

    void AddCharacter(Gender gender, std::vector<int> partsList, int animationIndex, Vec3 position, Vec3 scale,
                      Quat rotation, float zValue);
    void AddObject(int itemIndex, Vec3 position, Vec3 scale, Quat rotation, float zValue);
    void AddUI(int itemIndex, Vec3 position, Vec3 scale, Quat rotation);
    void AddSpeechBubble(int itemIndex, std::string descriptionText, Vec3 position, Vec3 scale, Quat rotation);
    /// Appends what stands on a stage, without the flat items that the table knows as neither sticker nor bubble.
    void AddContents(const RoomContents& contents);
    /// The index and the background stay.
    void Clear();

    int Index = 0;        ///< From 1 for a saved room. It also names the picture file.
    int BGItemIndex = 0;  ///< A decoration item, or with IsCustomBG a custom background.
    bool IsCustomBG = false;
    std::vector<DecorationCharacter> DecorationCharacterList;
    std::vector<DecorationObject> DecorationObjectList;
    std::vector<DecorationUI> DecorationUIList;  ///< A stage's stickers go with its bubbles, not here.
    std::vector<LocalDecorationUISpeechBubble> DecorationUISpeechBubbleList;
    LazySprite Thumbnail;
};

}  // namespace Vorn
