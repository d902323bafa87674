/*
 * Decides what a tapped item leads to and carries it out. `Choose` first handles imported
 * backgrounds and items to take off, then sends the rest through a question, a video or straight
 * to `Apply`. Callbacks hold the item by value and end in `Apply` too, so an item is put on in the
 * same way whether it was free or earned by a video.
 */
#include "game/lists/items/ItemChoice.h"

#include "data/saves/OffLineDataManager.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "data/tables/catalogue/PresetItemUtility.h"
#include "framework/events/PlayDataManager.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/StageRules.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/items/ThumbnailScrollUI.h"
#include "game/room/DecorationBGController.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/DecorationUIListController.h"
#include "game/room/Room.h"
#include "services/Notice.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/FirebaseLogEvnet.h"
#include "startup/LoginManager.h"

namespace Vorn::ItemChoice {
namespace {

using FirebaseLogEvnet::FirebaseEventLog;

/// The question and the events that go with a video.
struct VideoOffer {
    // A view owns no text. Both offers below point to literals, which last as long as the program,
    // so the copies held by callbacks stay valid.
    std::string_view question;
    FirebaseEvent asked, accepted, rewarded;
};
constexpr VideoOffer ForNewItem{"AD_REWARD_NEW_ITEM", FirebaseEvent::new_item_get_pop,
                                FirebaseEvent::new_item_get_reward_view, FirebaseEvent::new_item_get_reward_done};
constexpr VideoOffer ForOlderItem{"MAIN_USING_TICKET_NOTENOUGH", FirebaseEvent::ticket_pop_notenough,
                                  FirebaseEvent::ticket_pop_notenough_reward_btn,
                                  FirebaseEvent::ticket_pop_notenough_reward};

DecorationCharacterController& Editor() { return *DecorationCharacterController::Instance(); }
ThumbnailScrollController& SmallGrid() { return *ThumbnailScrollController::Instance(); }

void TellTutorial(ThumbnailScrollInfo item) {
    if (!OffLineDataManager::Instance().UserInfo().NeedTurtorial()) return;
    const PartsCSVData* part = item.Type == ThumbnailType::Parts ? PartsUtility::GetPartsInfo(item.Index) : nullptr;
    TutorialProc& tutorial = PlayDataManager::Instance().Tutorial();
    // Anything other than a hair part counts as the dress step, including items that are no parts,
    // for which `part` is null.
    part && part->Parts == Parts::Hair ? tutorial.SelectHair() : tutorial.SelectDress();
}

// False when the tap asks for something to be put on.
bool TakeOff(ThumbnailScrollInfo item) {
    const bool takeOffCell = item.Index == ThumbnailSlot::Empty;
    if (item.Type == ThumbnailType::Parts && takeOffCell) {
        // The take-off cell names no part, so the slot comes from the tab that is open in the
        // small grid.
        Editor().SetDefaultParts(SmallGrid().CurrentParts());
    } else if (item.Type == ThumbnailType::Parts && Editor().IsEquipParts(item.Index)) {
        Editor().RemoveParts(item.Index);
    } else if (item.Type == ThumbnailType::Motion && (takeOffCell || item.Index == Editor().GetCurrentMotionIndex())) {
        // Motion 0 is what remains after taking one off, whether by the empty cell or by tapping
        // the current motion again.
        Editor().ChangeMotion(0);
    } else {
        return false;
    }
    // Reached only after something came off; when the function returns false, the refresh is left
    // to `Apply`.
    SmallGrid().RefreshList();
    return true;
}

void OfferVideo(ThumbnailScrollInfo item, VideoOffer offer) {
    const auto rewarded = [=] {
        FirebaseEventLog(offer.rewarded);
        Notice::Tell("AD_REWARD_MSG_GET_ITEM");
        // The unlock is recorded before the item is applied, so the refresh at the end of `Apply`
        // already finds it unlocked.
        ThumbnailScrollUI::PurchaseAddItemProcess(item);
        Apply(item);
    };
    FirebaseEventLog(offer.asked);
    RewardedVideo::Offer(ThumbnailUI::Instance(), offer.question, rewarded, [=] { FirebaseEventLog(offer.accepted); });
}

// The order of the tests matters: an item that needs no video is applied at once, a new one gets
// its video without a login, and an older one is offered a video only after a successful login.
void ApplyOnceUnlocked(ThumbnailScrollInfo item) {
    if (!ThumbnailScrollUI::NeedsVideo(item.Type, item.Index)) {
        Apply(item);
    } else if (ThumbnailScrollUI::IsNewItem(item.Type, item.Index)) {
        OfferVideo(item, ForNewItem);
    } else if (LoginManager::Instance().IsLoginProcessSuccess()) {
        OfferVideo(item, ForOlderItem);
    } else {
        Notice::Tell("MAIN_USING_TICKET_NOTLOGINED");
    }
}

void AskToReplaceRoom(ThumbnailScrollInfo preset) {
    const auto confirm = [preset] {
        FirebaseEventLog(FirebaseEvent::main_preset_change);
        // The video comes after the yes, so nobody watches one for a room she then declines to
        // replace.
        ApplyOnceUnlocked(preset);
    };
    Notice::Ask(ThumbnailUI::Instance(), "MAIN_PRESET_CHANGE_POPUP", confirm,
                [] { FirebaseEventLog(FirebaseEvent::main_preset_cancel); });
}

void ApplyPreset(int index) {
    const auto preset = PresetItemUtility::GetPresetData(index);
    // A preset without data restores an empty room description.
    Room::Restore(preset ? preset->PresetData : DecorationInfoData{});
}

}  // namespace

void Choose(ThumbnailScrollInfo item) {
    // Stands before the early returns, so the tutorial also hears of taps that take something off.
    TellTutorial(item);
    if (item.SpecialType == ThumbnailScrollSpecialType::CustomBG) {
        // An imported picture is no catalogue item, so it goes straight to the room without any
        // unlock check.
        DecorationBGController::Instance()->SetBG(item.Index, true);
        return;
    }
    // Comes before the unlock checks, so taking an item off never leads to a video.
    if (TakeOff(item)) return;

    // Tested before the stage's recommendations, so that even a recommended preset asks before it
    // replaces the room.
    if (item.Type == ThumbnailType::Preset) {
        AskToReplaceRoom(item);
    } else if (StageRules::Recommends(item)) {
        Apply(item);
    } else {
        ApplyOnceUnlocked(item);
    }
}

void Apply(ThumbnailScrollInfo item) {
    switch (item.Type) {
        case ThumbnailType::Parts: Editor().EquipParts(item.Index); break;
        case ThumbnailType::Motion: Editor().ChangeMotion(item.Index); break;
        case ThumbnailType::Preset: ApplyPreset(item.Index); break;
        case ThumbnailType::BG:
            DecorationBGController::Instance()->SetBG(item.Index,
                                                      item.SpecialType == ThumbnailScrollSpecialType::CustomBG);
            FirebaseEventLog(FirebaseEvent::main_add_BG);
            // Backgrounds are listed in the large grid, so the refresh of the small one below is
            // skipped.
            return;
        case ThumbnailType::SpeechBubble:
            DecorationUIListController::Instance()->AddUIItem(item.Index);
            FirebaseEventLog(FirebaseEvent::main_add_speechbubble);
            break;
        case ThumbnailType::Decoration_2D:
            DecorationUIListController::Instance()->AddUIItem(item.Index);
            FirebaseEventLog(FirebaseEvent::main_add_2d);
            break;
        case ThumbnailType::Decoration_3D:
            DecorationObjectListController::Instance()->AddObjectItem(item.Index);
            FirebaseEventLog(FirebaseEvent::main_add_3d);
            break;
        default: break;
    }
    SmallGrid().RefreshList();
}

}  // namespace Vorn::ItemChoice
