/*
 * Handles the room as a whole by driving the background, the list of 3D things and the list of
 * flat items. Restore empties all three and fills them from a saved record, and Contents reads the
 * two lists back into a plain structure. These use the scene's singletons without a null check, so
 * the main scene has to be up; the menu parts that OnThingTouched moves aside may be absent. The
 * lists ask CheckSpace before they take a new item.
 */
#include "game/room/Room.h"

#include "data/GlobalValueUtility.h"
#include "data/saves/records/DecorationInfoData.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "engine/core/Log.h"
#include "framework/ui/overlay/TossMessage.h"
#include "game/avatar/AvatarController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/menu/MainIconUI.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIItemController.h"
#include "game/room/DecorationUIListController.h"
#include "services/Notice.h"

namespace Vorn::Room {

namespace {

DecorationObjectListController& Things() { return *DecorationObjectListController::Instance(); }
DecorationUIListController& FlatItems() { return *DecorationUIListController::Instance(); }

// Leaves the spawn positions alone. Restore has no need of them, as saved things bring their own
// positions; Clear restarts them itself.
void RemoveEverything() {
    DecorationBGController::Instance()->InitBG();
    Things().DeleteItemAll();
    FlatItems().DeleteItemAll();
}

void ShowHintOnce(std::string_view key) {
    // An empty key returns before the flag is changed, so a touch without a hint does not use up
    // the one showing.
    if (key.empty() || !GlobalValueUtility::ShowInstanceMessage()) return;
    GlobalValueUtility::SetShowInstanceMessage(false);
    if (TossMessage* toast = TossMessage::Instance()) toast->SetTossMessage(LanguageUtility::GetDescription(key));
}

}  // namespace

void Clear() {
    RemoveEverything();
    Things().InitCreatePosition();
}

void Restore(const DecorationInfoData& room) {
    RemoveEverything();
    DecorationBGController::Instance()->SetBG(room.BGItemIndex, room.IsCustomBG);
    // Only an edited file holds more than fits. What is over is left out, and she is told so once: a box for each would
    // bury her room. The saved room keeps all of it, since saving makes a new one.
    std::size_t leftOut = 0;
    // Asks before adding, because a refusal by the list itself would tell the player each time.
    // Dolls and objects share one limit, bubbles and stickers the other: at a limit of 50, 48
    // dolls and 5 objects leave out the last 3 objects.
    const auto fits = [&leftOut](const auto& list) {
        if (list.IsFull()) ++leftOut;
        return !list.IsFull();
    };
    for (const DecorationCharacter& doll : room.DecorationCharacterList) {
        if (fits(Things())) {
            Things().AddAvatar(doll.Gender, doll.PartsList, doll.AnimationIndex, doll.Position, doll.Rotation,
                               doll.Scale, doll.ZValue);
        }
    }
    for (const DecorationObject& item : room.DecorationObjectList) {
        if (fits(Things()))
            Things().AddObjectItem(item.ItemIndex, item.Position, item.Rotation, item.Scale, item.ZValue);
    }
    for (const LocalDecorationUISpeechBubble& item : room.DecorationUISpeechBubbleList) {
        if (fits(FlatItems()))
            FlatItems().AddUIItem(item.ItemIndex, item.DescriptionText, item.Position, item.Scale, item.Rotaion);
    }
    for (const DecorationUI& item : room.DecorationUIList) {
        // A sticker has no text, and AddUIItem would pass one on only to a bubble.
        if (fits(FlatItems())) FlatItems().AddUIItem(item.ItemIndex, {}, item.Position, item.Scale, item.Rotaion);
    }
    // Counts only what met a full list. A flat item that is ignored for want of a row is not in
    // the number.
    if (leftOut == 0) return;
    Log::Info("room {} holds more than fits, and {} of its things are left out", room.Index, leftOut);
    Notice::Tell("EXCEED_OBJECT_COUNT");
}

RoomContents Contents() {
    RoomContents contents;
    for (const DecorationObjectItemInfo& thing : Things().ObjectItemList()) {
        // The pointer that is set tells a doll from an object, and a thing with neither is
        // skipped. Gender, parts and motion are read from the doll itself, so changes made after
        // it was placed are included.
        if (const AvatarController* doll = thing.AvatarObject()) {
            contents.characters.push_back({doll->CurrentGender(), doll->CurrentPartsIndexList(), thing.Position(),
                                           thing.Scale(), thing.Rotation(), thing.ZValue(), doll->AnimationIndex()});
        } else if (thing.DecorationObject()) {
            contents.objects.push_back(
                {thing.Index(), thing.Position(), thing.Scale(), thing.Rotation(), thing.ZValue()});
        }
    }
    // Bubbles and stickers stay mixed here, in their stacking order from back to front.
    for (const auto& item : FlatItems().UIItemList()) {
        contents.uiItems.push_back(
            {{item->ItemIndex(), item->Posiiton(), item->Scale(), item->Rotation()}, item->SpeechBubbleText()});
    }
    return contents;
}

void OnThingTouched(std::string_view hintKey) {
    Things().InitCreatePosition();
    if (BottomIconScrollController* bar = BottomIconScrollController::Instance()) bar->DisAppearAction();
    // The hint belongs to the closing of a list, so a touch with no list open neither shows it nor
    // uses it up.
    if (ThumbnailUI* list = ThumbnailUI::Instance(); list && list->IsOpen()) {
        ShowHintOnce(hintKey);
        list->CloseThumbnailUI();
    }
    if (MainIconUI* menu = MainIconUI::Instance()) {
        menu->SetEnableTopIcon(true);
        menu->SetDefaultIconEnable(false);
    }
}

bool CheckSpace(int count, int maxCount) {
    // The count is the one before adding: with a limit of 50, 49 still has room for one and 50 has
    // none.
    if (count < maxCount) return true;
    Notice::Tell("EXCEED_OBJECT_COUNT");
    return false;
}

}  // namespace Vorn::Room
