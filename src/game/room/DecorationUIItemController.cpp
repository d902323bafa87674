/*
 * Runs one placed sticker or speech bubble. Position, rotation and scale live in the move, rotate
 * and scale handles, and the getters and setters here pass through to them. SetItem fills the
 * shell from a decoration row, then SetParent puts it into its layer. Drags, clicks and drops into
 * the bin are passed on to the list controller, which keeps the order and the selection.
 * DeleteObject drops the indices and releases the pool handle, and OnReleased clears what is left
 * for the next user.
 */
#include "game/room/DecorationUIItemController.h"

#include "data/tables/catalogue/DecorationItemUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/SceneBase.h"
#include "framework/util/CommonUtility.h"
#include "game/lists/ThumbnailUI.h"
#include "game/room/DecorationUIListController.h"
#include "game/room/Room.h"
#include "game/room/handles/DragMoveDecorationObject.h"
#include "game/room/handles/DragRotateDecorationObject.h"
#include "game/room/handles/DragScaleDecorationObject.h"

namespace Vorn {

namespace {

// Looked up at each call and not kept: the list belongs to a scene, while the shell is pooled and
// outlives it.
DecorationUIListController& List() { return *DecorationUIListController::Instance(); }

}  // namespace

void DecorationUIItemController::Describe(Type<DecorationUIItemController>& type) {
    using Self = DecorationUIItemController;
    type.Field("DragMoveObject", &Self::DragMoveObject)
        .Field("DragRotateObject", &Self::DragRotateObject)
        .Field("DragScaleObject", &Self::DragScaleObject)
        .Field("_itemImage", &Self::_itemImage)
        .Field("_dragImage", &Self::_dragImage)
        .Field("_inputField", &Self::_inputField)
        .Field("_inputFieldRealText", &Self::_inputFieldRealText)
        .Field("_inputTextTransform", &Self::_inputTextTransform)
        .Field("_hintText", &Self::_hintText)
        .Method("OnClickUI", &Self::OnClickUI);
}

void DecorationUIItemController::OnCreate() {
    DragMoveObject->DragBeginCallback.Connect(this, &DecorationUIItemController::DragBegin);
    DragMoveObject->DragEndCallback.Connect(this, &DecorationUIItemController::DragEnd);
    DragMoveObject->DeleteCallback.Connect(this, &DecorationUIItemController::DeleteObjectCallback);
    _inputField->ValueChanged.Connect(this, &DecorationUIItemController::EditSpeechBubbleText);
}

// The invitation to type holds only while she can: not during a capture, nor under a page laid over the room, such as
// the camera's or the editor of a custom background. The room's own list leaves the bubbles in reach.
void DecorationUIItemController::OnLateUpdate() {
    const SceneBase* scene = SceneBase::Current();
    const std::size_t popUps = scene ? scene->PopUpNames().size() : 0;
    const ThumbnailUI* list = ThumbnailUI::Instance();
    // The open list counts as one pop-up itself. With it open, a count of 1 still means that the
    // room is in front, and 2 that something lies over it; with it closed, only 0 will do.
    const bool roomInFront = popUps == (list && list->IsOpen() ? 1 : 0);
    _hintText->SetEnabled(roomInFront && !Input::Instance().IsBlocked());
}

// SetUpText switches the field on for bubbles alone, so its flag serves as the type. It is the
// field's own flag, not that of its parents, so the answer also holds while the shell is still
// inactive, as when a saved text is filled in.
bool DecorationUIItemController::IsSpeechBubble() const { return _inputField->Object().IsActiveSelf(); }

Vec3 DecorationUIItemController::Posiiton() const { return DragMoveObject->CurrentPosition(); }
Vec3 DecorationUIItemController::Scale() const { return DragScaleObject->CurrentScale(); }
Quat DecorationUIItemController::Rotation() const { return DragRotateObject->CurrentRotation(); }
void DecorationUIItemController::SetRotation(Quat rotation) { DragRotateObject->SetRotation(rotation); }

void DecorationUIItemController::SetScale(Vec3 scale) {
    DragScaleObject->SetScale(scale);
    // A mirrored shell would mirror the writing too, so the text is turned once more: at a scale
    // of (-1.2, 1.2, 0) it gets an x of -1, and -1.2 times -1 is 1.2, which reads forwards.
    _inputTextTransform->SetLocalScale(scale.x < 0 ? Vec3(-1, 1, 0) : Vec3(1));
}

InputField& DecorationUIItemController::SpeechBubbleInputField() const { return *_inputField; }
Text& DecorationUIItemController::SpeechBubbleRealText() const { return *_inputFieldRealText; }
const std::string& DecorationUIItemController::SpeechBubbleText() const { return _inputField->GetText(); }
void DecorationUIItemController::SetSpeechBubbleText(const std::string& text) { _inputField->SetText(text); }

void DecorationUIItemController::EditSpeechBubbleText(const std::string& text) {
    const std::string cleaned = CommonUtility::ReplaceEmoji(text);
    // The field is written only if the cleaned text differs from what it holds, so plain typing is
    // left alone.
    if (cleaned != SpeechBubbleText()) SetSpeechBubbleText(cleaned);
}

void DecorationUIItemController::SetItem(int itemIndex, int objectIndex) {
    _itemIndex = itemIndex;
    _objectIndex = objectIndex;
    const DecorationItemCSVData* row = DecorationItemUtility::GetDecorationItemInfo(itemIndex);
    // The indices are already set here, but the picture and text keep their former look. The list
    // avoids this by checking the row before it takes a shell.
    if (!row) return;

    _itemImage->SetSprite(DecorationItemUtility::GetUISprite(itemIndex));
    // The native size comes from the sprite, so without one the image keeps the size it has.
    if (_itemImage->GetSprite()) _itemImage->SetNativeSize();
    SetDragSize(row->ObjectDragSizeX, row->ObjectDragSizeY);
    SetUpText(*row);
}

// A sticker's row is applied as well, so that nothing of the last bubble stays in the shell.
void DecorationUIItemController::SetUpText(const DecorationItemCSVData& row) {
    constexpr float HintAlpha = 0.45F;
    const Vec2 size{row.SpeechBubbleWidth, row.SpeechBubbleHeight};
    SceneObject& field = _inputField->Object();
    field.SetActive(row.ItemType == DecorationItemType::Speech_Bubble);
    field.SetLocalPosition({row.SpeechBubbleInputOffsetX, row.SpeechBubbleInputOffsetY, 0});
    _inputField->SetCharacterLimit(row.SpeechBubbleCharacterLimit);
    _inputFieldRealText->Rectangle().SetSizeDelta(size);
    _inputFieldRealText->SetColor(row.SpeechBubbleTextColor);
    _hintText->SetColor(row.SpeechBubbleTextColor.WithAlpha(HintAlpha));
}

void DecorationUIItemController::SetParent(SceneObject* parent, Vec3 position, Vec3 scale, Quat rotation) {
    _parentTransform = parent;
    // Attached first, because the values that follow are local to the parent.
    Object().SetParent(parent);
    DragMoveObject->SetPosition(position);
    SetScale(scale);
    SetRotation(rotation);
}

void DecorationUIItemController::SetDragSize(float width, float height) {
    _dragImage->Rectangle().SetSizeDelta({width, height});
}

// An x of 1.2 becomes -1.2, and a second call brings it back. Going through SetScale also turns
// the text the right way round.
void DecorationUIItemController::SetReverse() { SetScale({-Scale().x, Scale().y, 0}); }

void DecorationUIItemController::SetReset() {
    SetScale(Vec3(1));
    SetRotation(Quat());
    // Comes last, so that the panel is given the item with its new scale and rotation.
    List().SetSelectUi(&Object());
}

void DecorationUIItemController::DeleteObject() {
    _itemIndex = 0;
    _objectIndex = -1;
    if (_wrapper) _wrapper->Release();
}

void DecorationUIItemController::DeleteObjectCallback() {
    // The list has to go first: it finds the item by _objectIndex, which DeleteObject sets to -1.
    List().DeleteIndex(_objectIndex);
    DeleteObject();
}

void DecorationUIItemController::OnReleased() {
    _wrapper = {};
    // Without a parent, DragBegin leaves the stacking order alone.
    _parentTransform = {};
    DragMoveObject->Initialized();
    _inputField->EndEditing();  // First, because it adds what was being composed.
    SetSpeechBubbleText({});
}

void DecorationUIItemController::DragBegin() {
    if (_parentTransform) {
        // The order in the scene and the order in the list change together. Room::Contents reads
        // the list from back to front, so if only one of them changed, a room would be saved with
        // another stacking than the one seen.
        Object().SetSiblingIndex(_parentTransform->Children().size());
        List().SetMoveToLast(_objectIndex);
    }
    Room::OnThingTouched("2D_OBJECT_DRAG_MESSAGE");
    List().SetSelectUi(&Object());
}

// Leaves the stacking order as it is, and passes no hint key, so a list closed by a click shows no
// hint.
void DecorationUIItemController::OnClickUI() {
    Room::OnThingTouched();
    List().SetSelectUi(&Object());
}

}  // namespace Vorn
