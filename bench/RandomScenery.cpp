/*
 * Builds random room records out of the free rows of the game's item tables. Doll and the item
 * pickers supply the parts, Room places them and gives each doll, pet and vehicle its own depth,
 * and TypicalRoom adds fixed extras to such a room. Nothing is shown here: the caller gets plain
 * data to restore.
 */
#include "bench/RandomScenery.h"

#include <stdexcept>

#include "data/authored/RandomPartsScriptableObject.h"
#include "data/authored/ScriptableObjectUtility.h"
#include "data/tables/catalogue/DecorationItemUtility.h"
#include "engine/core/Random.h"

namespace Vorn::RandomScenery {
namespace {

const Vec3 PlacedScale(2);
const Quat Upright(1, 0, 0, 0);
constexpr const char* Words = "Come and dance!";

int Item(DecorationItemType type) {
    const auto rows = DecorationItemUtility::GetDecorationItemInfoList(type, PurchaseType::Free);
    return rows.at(Random::Index(rows.size()))->Index;
}

int Bicycle() {
    // Takes the first match in table order, so unlike the other items the bicycle is not drawn by
    // chance.
    for (const DecorationItemCSVData* row :
         DecorationItemUtility::GetDecorationItemInfoList(DecorationItemType::Vehicle, PurchaseType::Free)) {
        if (row->ObjectFileName.starts_with("bicycle")) return row->Index;
    }
    throw std::runtime_error("no free vehicle is a bicycle");
}

/// Where the feet of a doll may be.
Vec3 Ground() { return {Random::Range(-260.0F, 260.0F), Random::Range(-560.0F, 220.0F), 0}; }
Vec3 Air() { return {Random::Range(-240.0F, 240.0F), Random::Range(-520.0F, 520.0F), 0}; }

}  // namespace

DecorationCharacter Doll() {
    const Gender gender = Random::Range(0, 3) == 0 ? Gender::Male : Gender::Female;
    // value() throws when the dice give no outfit for this gender.
    const auto outfit = ScriptableObjectUtility::RandomPartsScriptableObject()->GetRandomPartsInfo(gender).value();
    return {.Gender = gender,
            .PartsList = outfit.PartsList(),
            .AnimationIndex = RandomPartsScriptableObject::GetRandomPurchaseAndFreeMotionIndex(gender)};
}

DecorationInfoData Room(Counts counts) {
    using enum DecorationItemType;
    DecorationInfoData room{.BGItemIndex = Item(BG)};
    // Both loops below go on counting down from here, so no two things share a depth: with 2
    // vehicles and 1 pet these get 0, -10 and -20, and the first doll gets -30.
    float depth = 0;
    for (int i = 0; i < counts.vehicles + counts.pets; ++i, depth -= 10) {
        const int item = Item(i < counts.vehicles ? Vehicle : Pet);
        room.AddObject(item, Ground(), PlacedScale, Upright, depth);
    }
    for (int i = 0; i < counts.dolls; ++i, depth -= 10) {
        const DecorationCharacter doll = Doll();
        room.AddCharacter(doll.Gender, doll.PartsList, doll.AnimationIndex, Ground(), PlacedScale, Upright, depth);
    }
    for (int i = 0; i < counts.flatItems; ++i) {
        // Of 6 flat items, those at 2 and 5 are bubbles; with fewer than 3 there are none.
        const bool speaks = i % 3 == 2;
        const int item = Item(speaks ? Speech_Bubble : UI);
        room.AddSpeechBubble(item, speaks ? Words : "", Air(), Vec3(1), Upright);
    }
    return room;
}

DecorationInfoData TypicalRoom(int photo) {
    DecorationInfoData room = Room({.dolls = 3, .pets = 3});
    // Replaces the free background that Room drew; the index and the flag belong together, since
    // the flag marks the index as a custom background's.
    room.BGItemIndex = photo;
    room.IsCustomBG = true;
    // Room gives out 0 and below, so 10 is still free. With the 3 pets this makes 4 objects.
    room.AddObject(Bicycle(), Ground(), PlacedScale, Upright, 10);  // Behind the others.
    room.AddSpeechBubble(Item(DecorationItemType::Speech_Bubble), Words, Air(), Vec3(1), Upright);
    return room;
}

}  // namespace Vorn::RandomScenery
