/*
 * Runs the tutorial as a small state machine whose state is the current target. Play events
 * advance the target through Aim, which puts out the light and starts a pause; OnLateUpdate then
 * corrects the target against the real screen and, once the pause is over, has ShowTarget light a
 * copy of the control. An empty _original means that nothing is lit yet, and this is what makes
 * OnLateUpdate try again. End is reached either by the last event or by a save that left the
 * editor open.
 */
#include "game/tutorial/TurtorialController.h"

#include <utility>

#include "data/saves/OffLineDataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/input/Input.h"
#include "framework/events/PlayDataManager.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/message/MessageBox.h"
#include "framework/util/ConstantUtility.h"
#include "game/avatar/DecorationCharacterController.h"
#include "game/lists/PartsTypeListScrollController.h"
#include "game/lists/ThumbnailUI.h"
#include "game/lists/characters/CharacterItemUI.h"
#include "game/lists/characters/CharacterScrollController.h"
#include "game/lists/items/ThumbnailScrollController.h"
#include "game/lists/items/ThumbnailScrollUI.h"
#include "game/tutorial/TutorialUI.h"
#include "services/analytics/FirebaseLogEvnet.h"

namespace Vorn {

namespace {

constexpr double PauseSeconds = 0.5;
// From the middle of the control to the hand, whose picture lies so that its fingertip rests on the control and its
// glove leaves the control's icon in sight.
constexpr Vec2 HandOffset{50, -50};
constexpr Vec2 ConfirmHandOffset{-90, 0};

bool IsEditing() { return DecorationCharacterController::Instance()->IsShown(); }

std::size_t CharacterCount() { return OffLineDataManager::Instance().CharacterInfo().CharacterList.size(); }

/// A clone beside the original that stands for the same item or character.
SceneObject& CopyOf(const SceneObject& original) {
    SceneObject& copy = original.Clone(original.Parent());
    copy.SetName(original.Name());
    if (const auto* cell = original.GetComponent<ThumbnailScrollUI>()) {
        // The item is handed over explicitly, so that the copy does not depend on what cloning
        // carries across.
        copy.RequireComponent<ThumbnailScrollUI>().SetThumbnailItem(cell->CurrentInfo());
    }
    if (const auto* cell = original.GetComponent<CharacterItemUI>()) {
        copy.RequireComponent<CharacterItemUI>().SetCharacterItem(cell->CharacterInfo());
        copy.RequireComponent<CharacterItemUI>().HideCornerButtons();
    }
    return copy;
}

}  // namespace

void TurtorialController::Describe(Type<TurtorialController>& type) {
    type.Field("_tutorialUI", &TurtorialController::_tutorialUI)
        .Field("_characterScroll", &TurtorialController::_characterScroll)
        .Field("_itemScroll", &TurtorialController::_itemScroll)
        .Field("_saveBtn", &TurtorialController::_saveBtn)
        .Field("_partsTypeController", &TurtorialController::_partsTypeController);
}

std::vector<EventSubscription> TurtorialController::PlayDataSubscriptions() {
    using enum TUTORIAL;
    std::vector<EventSubscription> events;
    for (const TUTORIAL minor : {ADD_CHARACTER, SELECT_HAIR, SELECT_DRESS, SAVE_CHARACTER, CONFIRM, CHARACTER_ADD}) {
        events.emplace_back(MAJOR::TUTORIAL, minor);
    }
    return events;
}

void TurtorialController::AddPlayDataBaseCallback() { PlayDataManager::Instance().AddPlayDataCallback(this); }

void TurtorialController::RemovePlayDataBaseCallback() {
    // When the game ends the router may be the first to go, and asking for it would make another.
    if (PlayDataManager* router = InstanceSlot<PlayDataManager>::Get()) router->RemovePlayDataCallback(this);
}

void TurtorialController::OpenTutorial() {
    _isRunning = true;
    // Taken before the first Aim, because TargetOutsideEditor recognises a newly saved character
    // by the count rising above this one.
    _characterCount = CharacterCount();
    _tutorialUI->OpenTutorial();
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::tutorial_start);
    Aim(TargetOutsideEditor());
}

void TurtorialController::PlayDataResultCallback(std::uint16_t major, std::uint16_t minor, std::int16_t /*result*/) {
    // The subscription lasts as long as the component is enabled, not just during a walk, so
    // events that arrive while no walk is running are dropped here.
    if (static_cast<MAJOR>(major) != MAJOR::TUTORIAL || !_isRunning) return;
    switch (static_cast<TUTORIAL>(minor)) {
        case TUTORIAL::ADD_CHARACTER: return Aim(Target::HairCell);
        // Hair and dress cells are both slots of _itemScroll, so the focus has to change before
        // slot 2 is looked up. The pause that Aim starts lies between the two.
        case TUTORIAL::SELECT_HAIR: _partsTypeController->SetDreeFocus(); return Aim(Target::DressCell);
        case TUTORIAL::SELECT_DRESS: return Aim(Target::SaveButton);
        case TUTORIAL::SAVE_CHARACTER: return Aim(Target::ConfirmButton);
        case TUTORIAL::CONFIRM: return Aim(Target::NewCharacterCell);
        case TUTORIAL::CHARACTER_ADD: return End();
    }
}

void TurtorialController::OnLateUpdate() {
    if (!_isRunning || Input::Instance().IsBlocked()) return;  // A capture blocks the input for as long as it takes.

    // The save is over and the editor is still open. On a full disk, asking her to try again would never end.
    if (IsEditing() && _target == Target::NewCharacterCell) return End();

    // Outside the editor the character count decides, whatever the events said last. If the walk
    // began with 3 characters and the editor closes with still 3, it goes back to the add cell;
    // with 4 it goes on to the new character.
    if (!IsEditing() && _target != TargetOutsideEditor()) Aim(TargetOutsideEditor());
    const bool interrupted = IsInterrupted();
    _tutorialUI->SetBlocking(!interrupted);
    // Aiming again on each interrupted frame keeps pushing _showTime ahead, so the light returns
    // half a second after the last such frame. A lit control that has become inactive is treated
    // the same way, since its copy would otherwise stay on screen alone.
    if (interrupted || (_original && !_original->IsActive())) Aim(_target);
    if (!_original && Time::Now() >= _showTime) ShowTarget();
}

void TurtorialController::Aim(Target target) {
    _target = target;
    _showTime = Time::Now() + PauseSeconds;
    // With nothing lit, only the timer restarts. Otherwise _original is cleared here and the copy
    // is merely hidden; DestroyCopy removes it later.
    if (!std::exchange(_original, nullptr)) return;
    _tutorialUI->Unlight();
    _tutorialUI->SetGuideHand(false);
}

TurtorialController::Target TurtorialController::TargetOutsideEditor() const {
    // With every place taken no character can be added, so the walk goes straight to placing one
    // that exists. The std comparison stays correct if one side is signed and the other is not.
    const bool isFull = std::cmp_greater_equal(CharacterCount(), ConstantUtility::SAVE_CHARACTER_MAX_COUNT);
    return isFull || CharacterCount() > _characterCount ? Target::NewCharacterCell : Target::AddCell;
}

bool TurtorialController::IsInterrupted() const {
    const bool isAsking = _target == Target::ConfirmButton && MessageBox::Instance()->IsOpen();
    // The popups that belong to the current step are not interruptions. With the thumbnail list
    // open and the message box asking for confirmation, two names are expected and a third one
    // interrupts; at any other target an open message box counts as foreign.
    const std::size_t expected = (ThumbnailUI::Instance()->IsOpen() ? 1 : 0) + (isAsking ? 1 : 0);
    return SceneBase::Current()->PopUpNames().size() > expected;
}

void TurtorialController::ShowTarget() {
    SceneObject* original = FindTarget();
    if (!original || !original->IsActive()) {
        // A target that cannot be found must not stall the walk. In the editor it falls back to
        // the save button, so an inactive confirm button leads back to saving; outside, the
        // character list is brought up and the same target is tried after another pause.
        if (IsEditing()) return Aim(Target::SaveButton);
        ThumbnailUI::Instance()->ShowCharacters();
        return Aim(_target);
    }
    DestroyCopy();
    _original = original;
    _copyObj = &CopyOf(*original);
    // The copy is cloned beside the original and only now moved into the overlay, so the
    // original's world position is passed along to keep the two aligned.
    _tutorialUI->SetParent(*_copyObj, original->WorldPosition());
    _tutorialUI->SetGuidePosition(original->WorldPosition(),
                                  _target == Target::ConfirmButton ? ConfirmHandOffset : HandOffset);
}

SceneObject* TurtorialController::FindTarget() const {
    switch (_target) {
        case Target::AddCell: return ObjectOf(_characterScroll->SlotAt<CharacterItemUI>(0));
        case Target::HairCell: return ObjectOf(_itemScroll->SlotAt<ThumbnailScrollUI>(3));
        case Target::DressCell: return ObjectOf(_itemScroll->SlotAt<ThumbnailScrollUI>(2));
        case Target::SaveButton: return _saveBtn.Get();
        case Target::ConfirmButton: return &MessageBox::Instance()->ConfirmButton();
        case Target::NewCharacterCell: return ObjectOf(_characterScroll->SlotAt<CharacterItemUI>(1));
    }
    return nullptr;
}

void TurtorialController::DestroyCopy() {
    if (_copyObj) _copyObj->Destroy();
}

void TurtorialController::End() {
    // Cleared first, so that later events and frames no longer touch the walk.
    _isRunning = false;
    DestroyCopy();
    _tutorialUI->CloseTutorial();
    OffLineDataManager& saves = OffLineDataManager::Instance();
    // The flag has to change before SaveUserInfoData writes it. A walk that ended because saving a
    // character failed clears it too.
    saves.UserInfo().SetNeedTurtorial(false);
    FirebaseLogEvnet::FirebaseEventLog(FirebaseEvent::tutorial_end);
    saves.SaveUserInfoData();
}

}  // namespace Vorn
