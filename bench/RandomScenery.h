#pragma once

#include "data/saves/records/DecorationInfoData.h"

/// Dolls and rooms such as a player makes, drawn from the running game's tables and random numbers.
namespace Vorn::RandomScenery {

struct Counts {
    int dolls = 0;
    int pets = 0;
    int vehicles = 0;
    int flatItems = 0;  ///< One in three is a speech bubble with a text.
};

/// In an outfit from the editor's dice, with a motion other than the idle one.
DecorationCharacter Doll();
/// A background, and everything at the size it has when placed, scattered over the screen and wholly on it.
DecorationInfoData Room(Counts counts);
/// The room that a child leaves standing to look at: 3 dolls, 3 pets, a bicycle and a speech bubble, over that custom
/// background, one of her photos.
DecorationInfoData TypicalRoom(int photo);

}  // namespace Vorn::RandomScenery
