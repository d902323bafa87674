/*
 * Keeps the one doll that the player is editing on a stage of its own, photographs it and stores
 * it as a character. SetCharacterDecoration swaps in a doll from AvatarManager and puts it on the
 * stage a frame later; the edits of parts and motion are passed on to that doll and do nothing
 * while there is none. A capture poses the doll for the picture, and its callback brings the stage
 * pose back before it reports the result. _characterObject and _currentCharacterIndex are shared
 * by these steps, so only one character can be worked on at a time.
 */
#include "game/avatar/DecorationCharacterController.h"

#include <algorithm>
#include <memory>

#include "data/GlobalValueUtility.h"
#include "data/saves/OffLineDataManager.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/util/WaitSecond.h"
#include "game/avatar/AvatarManager.h"
#include "game/avatar/DecorationCharacterRotateUI.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/menu/BottomIconScrollController.h"
#include "game/menu/MainIconUI.h"
#include "game/popups/ReviewPop.h"
#include "game/room/DecorationUIGroup.h"
#include "services/Notice.h"
#include "services/games/LoginUtility.h"
#include "services/games/SocialToolUtility.h"

namespace Vorn {

namespace {

void RaiseCreatedCharacterScore() {
    if (!LoginUtility::IsLogin()) return;
    // The board's old score arrives later, in the callback; a 7 there becomes 8.
    SocialToolUtility::LoadScore(LeaderboardType::CreateCharacter, [](std::int64_t score) {
        SocialToolUtility::UpdateLeaderBord(LeaderboardType::CreateCharacter, score + 1);
    });
}

}  // namespace

void DecorationCharacterController::Describe(Type<DecorationCharacterController>& type) {
    using Self = DecorationCharacterController;
    type.Field("_bg", &Self::_bg)
        .Field("_floor", &Self::_floor)
        .Field("_halo", &Self::_halo)
        .Field("_characterObjectParent", &Self::_characterObjectParent)
        .Field("_defaultCharacterScale", &Self::_defaultCharacterScale)
        .Field("_defaultCharacterPosY", &Self::_defaultCharacterPosY)
        .Field("_captureCharacterScale", &Self::_captureCharacterScale)
        .Field("_captureCharacterPositionY", &Self::_captureCharacterPositionY)
        .Field("_mostGrowth", &Self::_mostGrowth)
        .Field("_decorationCharacterRotateUI", &Self::_decorationCharacterRotateUI);
}

void DecorationCharacterController::OnInstanceCreated() { _bg->Object().SetActive(false); }

// Null until a doll has been taken and again after its release. Pose, PoseOnStage and InsertInto
// do not check this, so they need a doll on hand.
AvatarController* DecorationCharacterController::Avatar() const {
    return _characterObject ? _characterObject->Value().Get() : nullptr;
}

// `gender` has to be Male or Female, as GetAvatar gives an empty handle for anything else and the
// handle is used at once.
void DecorationCharacterController::SetCharacterDecoration(int characterIndex, Gender gender, bool isDefaultParts,
                                                           const std::vector<int>& partsList, int motionIndex,
                                                           Action doneCallback) {
    SetEnable(true);
    // Releasing the old doll also stops its waiting step, so a second call before the next frame
    // drops the first call's doneCallback.
    ReleaseCharacterObject();
    _currentCharacterIndex = characterIndex;
    _characterObject = AvatarManager::Instance()->GetAvatar(gender);

    AvatarController& avatar = *_characterObject->Value();
    // Dressed while still under the inactive idle parent, so the player sees the doll only once it
    // is complete.
    avatar.Dress(isDefaultParts, partsList);
    avatar.EnableDragComponent(false);
    avatar.Object().SetActive(true);
    avatar.SetAnimation(motionIndex);
    _decorationCharacterRotateUI->SetCharacterRotateUI(true, &avatar);

    avatar.InvokeNextFrame(OwnedBy(this, [this, doneCallback] {
        // SetParent puts the move handle back to zero, so the stage pose has to follow it;
        // doneCallback can rely on both.
        Avatar()->SetParent(_characterObjectParent.Get(), Vec3(), 0, 1);
        PoseOnStage();
        if (doneCallback) doneCallback();
    }));
}

// Hiding keeps the doll: it stays taken until ReleaseCharacterObject runs.
void DecorationCharacterController::SetEnable(bool enable) {
    _bg->Object().SetActive(enable);
    _characterObjectParent->SetActive(enable);
    if (!enable) _decorationCharacterRotateUI->SetCharacterRotateUI(false, nullptr);
}

bool DecorationCharacterController::IsShown() const { return _bg->Object().IsActiveSelf(); }

void DecorationCharacterController::ReleaseCharacterObject() {
    // The member is emptied first, so Avatar() is already null while the release runs.
    if (const AvatarPool::Handle handle = std::exchange(_characterObject, {})) handle->Release();
}

void DecorationCharacterController::EquipParts(int partsIndex) {
    if (AvatarController* avatar = Avatar()) avatar->EquipParts(partsIndex);
}

void DecorationCharacterController::EquipPartsList(const std::vector<int>& list) {
    if (AvatarController* avatar = Avatar()) avatar->EquipPartsList(list);
}

bool DecorationCharacterController::IsEquipParts(int partsIndex) const {
    return Avatar() && Avatar()->IsEquipParts(partsIndex);
}

void DecorationCharacterController::RemoveParts(int partsIndex) {
    if (AvatarController* avatar = Avatar()) avatar->RemoveParts(partsIndex);
}

void DecorationCharacterController::SetDefaultParts(Parts parts) {
    AvatarController* avatar = Avatar();
    if (!avatar) return;
    // Parts::Set is not treated as a slot: whatever worn part counts as a set comes off, and its
    // slots get their defaults.
    if (parts == Parts::Set) {
        avatar->RemoveSetParts();
    } else {
        avatar->SetDefaultParts(parts);
    }
}

void DecorationCharacterController::ChangeMotion(int motionIndex) {
    if (AvatarController* avatar = Avatar()) avatar->SetAnimation(motionIndex);
}

int DecorationCharacterController::GetCurrentMotionIndex() const { return Avatar() ? Avatar()->AnimationIndex() : 0; }

Gender DecorationCharacterController::GetCurrentGender() const {
    return Avatar() ? Avatar()->CurrentGender() : Gender::None;
}

void DecorationCharacterController::ChangeGender() {
    const Gender other = GetCurrentGender() == Gender::Male ? Gender::Female : Gender::Male;
    ThumbnailUI::Instance()->SetThumbnailUI(ThumbnailType::Parts, GlobalValueUtility::IsMissionState(), other);
    // Same character index, but default clothes and the idle motion: nothing of the old outfit
    // carries over.
    SetCharacterDecoration(_currentCharacterIndex, other, true, {}, 0);
    // The list was filled while the other doll stood here, and marks what that one wore.
    ThumbnailScrollController::Instance()->RefreshList();
}

void DecorationCharacterController::InitParts() {
    AvatarController* avatar = Avatar();
    if (!avatar) return;
    // Putting on the defaults alone would leave parts in the slots that have no default.
    avatar->RemoveAllParts();
    avatar->SetDefaultPartsAll();
    avatar->SetAnimation(0);
    avatar->SetCurrentRotate(Quat());
    // This also shows the turning control, so it is called only while the stage is up.
    if (IsShown()) _decorationCharacterRotateUI->SetCharacterRotateUI(true, avatar);
}

void DecorationCharacterController::CaptureCharacter(bool isDefault, Action doneCallback, bool isMigration) {
    if (!IsSetCharacter()) return;

    const auto saveRecord = [this] {
        return OffLineDataManager::Instance().TryChange<LocalCharacterInfoData>(
            [this](LocalCharacterInfoData& characters) { InsertInto(characters); });
    };
    const auto finish = [this, doneCallback, isMigration](bool success, const std::string& error) {
        if (success) {
            RaiseCreatedCharacterScore();
        } else {
            Notice::SaveFailed(error);
        }
        // After a failed save the editor stays open with the doll on it; a migration goes back to
        // the room in any case. doneCallback runs either way.
        if (success || isMigration) ReturnToRoom();
        if (success && !isMigration) ReviewPop::CheckReviewPop(ReviewPopCheckState::CharacterSave);
        if (doneCallback) doneCallback();
    };
    CaptureCurrentCharacter(finish, isDefault, saveRecord);
}

void DecorationCharacterController::CaptureCurrentCharacter(CaptureScreenShotUtility::ResultCallback resultCallback,
                                                            bool isDefaultScreenShot,
                                                            CaptureScreenShotUtility::SaveRecord saveRecord) {
    if (!IsSetCharacter() || !Avatar()) return resultCallback(false, "-1 Index");

    // Only the turn is remembered, since PoseOnStage works out scale and position anew. All three
    // are back before resultCallback runs.
    const Quat turn = Avatar()->CurrentRotate();
    Pose(_captureCharacterScale, _captureCharacterPositionY);
    Avatar()->SetCurrentRotate(Quat());
    const auto restore = [this, turn, resultCallback](bool success, const std::string& error) {
        PoseOnStage();
        Avatar()->SetCurrentRotate(turn);
        resultCallback(success, error);
    };
    CaptureScreenShotUtility::CaptureScreenShotLocalCharacter(_currentCharacterIndex, OwnedBy(this, restore),
                                                              !isDefaultScreenShot, std::move(saveRecord));
}

Task DecorationCharacterController::DefaultCharacterCapture(Gender gender) {
    OffLineDataManager& saves = OffLineDataManager::Instance();
    const auto isOnStage = std::make_shared<bool>(false);
    // The character is listed under this index only by InsertInto at the end, so a second default
    // character has to wait until this one is finished.
    SetCharacterDecoration(saves.CharacterInfo().GetNextCharacterIndex(), gender, true, {}, 0,
                           [isOnStage] { *isOnStage = true; });
    co_await WaitSecond::Get(0.1F);
    // One slow frame outlasts that wait, and stepping onto the stage would then undo the picture's pose.
    while (!*isOnStage) co_await NextFrame();

    const auto isTaken = std::make_shared<bool>(false);
    CaptureCurrentCharacter([isTaken](bool, const std::string&) { *isTaken = true; }, true);
    while (!*isTaken) co_await NextFrame();

    // Even on a full disk the player gets her two dolls, for this run.
    InsertInto(saves.CharacterInfo());
    std::ignore = saves.SaveCharacterInfoData();
}

void DecorationCharacterController::Pose(float scale, float y) const {
    Avatar()->SetCurrentScale(Vec3(scale));
    Avatar()->SetCurrentPosition({0, y, 0});
}

float DecorationCharacterController::Growth() const {
    constexpr float ReferenceHeight = 1280;
    // A background 1600 high gives 1.25, if _mostGrowth allows that much, and one of 1024 stays at
    // 1. std::clamp needs _mostGrowth to be at least 1.
    return std::clamp(_bg->Rectangle().Size().y / ReferenceHeight, 1.F, _mostGrowth);
}

void DecorationCharacterController::PoseOnStage() const {
    const float growth = Growth();
    _floor->SetLocalScale({growth, growth, 1});
    // A halo 800 wide at a growth of 1.25 counts as 1000; on a background 720 wide it is scaled to
    // 0.72, and on one of 1000 or more it keeps 1.
    const float haloWidth = _halo->Rectangle()->Size().x * growth;
    const float narrowing = std::min(1.F, _bg->Rectangle().Size().x / haloWidth);
    _halo->SetLocalScale({narrowing, narrowing, 1});
    Pose(_defaultCharacterScale * growth, _defaultCharacterPosY);
}

void DecorationCharacterController::InsertInto(LocalCharacterInfoData& characters) const {
    // Reads what the doll wears at this moment, so it has to run before the doll is released or
    // swapped.
    const AvatarController& avatar = *Avatar();
    characters.InsetCharacter(_currentCharacterIndex, avatar.CurrentGender(), avatar.CurrentPartsIndexList(),
                              avatar.AnimationIndex());
}

void DecorationCharacterController::ReturnToRoom() {
    SetEnable(false);
    MainIconUI::Instance()->SetMainIcon(MainViewType::Decoration, false);
    BottomIconScrollController::Instance()->AppearAction();
    DecorationUIGroup::Instance()->SetEnable(true);
    ThumbnailUI::Instance()->ShowCharacters();
}

}  // namespace Vorn
