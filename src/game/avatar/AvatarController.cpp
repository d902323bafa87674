/*
 * Dresses, animates and places one pooled doll. Clothing works on slot masks: _equipPartsList
 * holds the worn parts and _equipPartsInfo the union of their slots, and both must change
 * together. SetEquip, SetDefaultParts and OverlapPartsRemoveAndDefaultPartsEquip call one another,
 * so that a slot laid bare by a change gets its default. Position, scale and turn are kept by the
 * three handles, not by the doll's own object. A user takes a doll, dresses and animates it and
 * then places it with SetParent; on release, OnReleased strips it for the next user.
 */
#include "game/avatar/AvatarController.h"

#include <algorithm>

#include "data/tables/catalogue/AvatarAnimationUtility.h"
#include "data/tables/catalogue/PartsUtility.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/ModelInstance.h"
#include "engine/ui/controls/Button.h"
#include "framework/util/CommonUtility.h"
#include "game/room/DecorationObjectListController.h"
#include "game/room/handles/DragMoveDecorationObject.h"
#include "game/room/handles/DragRotateDecorationObject.h"
#include "game/room/handles/DragScaleDecorationObject.h"

namespace Vorn {

namespace {

constexpr std::string_view IdleClip = "animation_idle";

}  // namespace

void DefaultPartsInfo::Describe(Type<DefaultPartsInfo>& type) {
    type.Field("Parts", &DefaultPartsInfo::Parts).Field("PartsIndex", &DefaultPartsInfo::PartsIndex);
}

void AvatarController::Describe(Type<AvatarController>& type) {
    type.Field("_gender", &AvatarController::_gender)
        .Field("DragMoveObject", &AvatarController::DragMoveObject)
        .Field("DragScaleObject", &AvatarController::DragScaleObject)
        .Field("DragRotateObject", &AvatarController::DragRotateObject)
        .Field("_maleDefaultDragSizedelta", &AvatarController::_maleDefaultDragSizedelta)
        .Field("_feMaleDefaultDragSizedelta", &AvatarController::_feMaleDefaultDragSizedelta)
        .Field("_skeleton", &AvatarController::_skeleton)
        .Field("_animation", &AvatarController::_animation)
        .Field("_button", &AvatarController::_button)
        .Field("_partsParentTransform", &AvatarController::_partsParentTransform)
        .Field("_defaultPartsInfoList", &AvatarController::_defaultPartsInfoList)
        .Method("OnClickAvatar", &AvatarController::OnClickAvatar);
}

void AvatarController::OnCreate() {
    DragMoveObject->DragBeginCallback.Connect(this, &AvatarController::DragBegin);
    DragMoveObject->DragEndCallback.Connect(this, &AvatarController::DragEnd);
    DragMoveObject->DeleteCallback.Connect(this, &AvatarController::DeleteObjectCallback);
}

Vec3 AvatarController::CurrentPosition() const { return DragMoveObject->CurrentPosition(); }
void AvatarController::SetCurrentPosition(Vec3 position) { DragMoveObject->SetPosition(position); }
Vec3 AvatarController::CurrentScale() const { return DragScaleObject->CurrentScale(); }
void AvatarController::SetCurrentScale(Vec3 scale) { DragScaleObject->SetScale(scale); }
Quat AvatarController::CurrentRotate() const { return DragRotateObject->CurrentRotation(); }
void AvatarController::SetCurrentRotate(Quat rotation) { DragRotateObject->SetRotation(rotation); }

std::vector<int> AvatarController::CurrentPartsIndexList() const {
    std::vector<int> indexes;
    for (const EquipPartsInfo& worn : _equipPartsList) indexes.push_back(worn.PartsIndex);
    return indexes;
}

void AvatarController::SetEquip(int partsIndex) {
    const PartsCSVData* row = PartsUtility::GetPartsInfo(partsIndex);
    if (!row) return;
    // The old part comes off before the new one is listed, or this call would destroy the new one
    // as well.
    OverlapPartsRemoveAndDefaultPartsEquip(row->Parts);

    PartsController* part = PartsUtility::GetPartsObject(partsIndex);
    if (!part) return;
    _equipPartsList.push_back({partsIndex, row->Parts, part});
    _equipPartsInfo |= row->Parts;
    BindToSkeleton(*part);
    part->Object().SetParent(_partsParentTransform.Get());
}

void AvatarController::BindToSkeleton(PartsController& part) {
    std::vector<Ref<SceneObject>> bones;
    // A mesh refers to its bones by position in this list, so a name the skeleton lacks still
    // takes a place, as null.
    for (const std::string& name : part.BoneNameList()) bones.emplace_back(GetAvatarBoneTransform(name));
    part.SkinnedMeshRenderer().SetRootBone(GetAvatarBoneTransform(part.RootBoneName()));
    part.SkinnedMeshRenderer().SetBones(std::move(bones));
}

void AvatarController::EquipPartsList(const std::vector<int>& list) {
    for (const int partsIndex : list) SetEquip(partsIndex);
}

void AvatarController::SetDefaultPartsAll() {
    // Replaces only what overlaps a default; parts in slots without one stay on.
    for (const DefaultPartsInfo& standard : _defaultPartsInfoList) SetEquip(standard.PartsIndex);
}

void AvatarController::SetDefaultParts(Parts parts) {
    for (const DefaultPartsInfo& standard : _defaultPartsInfoList) {
        if (!Overlaps(standard.Parts, parts)) continue;
        SetEquip(standard.PartsIndex);
        // The bit is known to be set and a default covers one slot, so the toggle clears it. What
        // is left after the loop has no default and is emptied.
        parts ^= standard.Parts;
    }
    OverlapPartsRemoveAndDefaultPartsEquip(parts);
}

void AvatarController::OverlapPartsRemoveAndDefaultPartsEquip(Parts parts) {
    if (!IsEquipParts(parts)) return;

    Parts removed = Parts::None;
    // With one part worn over slots 0b011, asking for 0b001 removes 0b011 and leaves 0b010 bare;
    // that slot then gets its default.
    for (const EquipPartsInfo& worn : GetEquippartsController(parts)) {
        worn.PartsController->Object().Destroy();
        removed |= worn.Parts;
    }
    // List and mask have to be up to date before SetDefaultParts, which comes back here through
    // SetEquip and must find the slots free.
    std::erase_if(_equipPartsList, [parts](const EquipPartsInfo& worn) { return Overlaps(worn.Parts, parts); });
    _equipPartsInfo &= ~removed;
    SetDefaultParts(removed & ~parts);
}

void AvatarController::RemoveParts(int partsIndex) {
    // Goes by the slots of the row: whatever is worn there gives way to the defaults.
    if (const PartsCSVData* row = PartsUtility::GetPartsInfo(partsIndex)) SetDefaultParts(row->Parts);
}

void AvatarController::RemoveSetParts() {
    // Collected first, since SetDefaultParts changes the list that this loop walks.
    Parts covered = Parts::None;
    for (const EquipPartsInfo& worn : _equipPartsList) {
        if (PartsUtility::IsSetParts(worn.Parts)) covered |= worn.Parts;
    }
    SetDefaultParts(covered);
}

// Puts no defaults on, unlike the other removals, and leaves the doll bare.
void AvatarController::RemoveAllParts() {
    for (const EquipPartsInfo& worn : _equipPartsList) worn.PartsController->Object().Destroy();
    _equipPartsList.clear();
    _equipPartsInfo = Parts::None;
}

bool AvatarController::IsEquipParts(int partsIndex) const {
    return std::ranges::count(_equipPartsList, partsIndex, &EquipPartsInfo::PartsIndex) > 0;
}

std::vector<EquipPartsInfo> AvatarController::GetEquippartsController(Parts parts) const {
    std::vector<EquipPartsInfo> found = _equipPartsList;
    std::erase_if(found, [parts](const EquipPartsInfo& worn) { return !Overlaps(worn.Parts, parts); });
    return found;
}

SceneObject* AvatarController::GetAvatarBoneTransform(std::string_view name) {
    // Built once and kept; a name that occurs twice yields the bone listed first.
    if (_avatarBoneList.empty()) {
        _skeleton->Build();
        _skeleton->Object().ForEach([this](SceneObject& bone) { _avatarBoneList.push_back({bone.Name(), &bone}); });
    }
    const auto found = std::ranges::find(_avatarBoneList, name, &BoneInfo::Name);
    return found == _avatarBoneList.end() ? nullptr : found->TrasformObject.Get();
}

void AvatarController::SetAnimation(int motionIndex) {
    _animationIndex = motionIndex;
    const AvatarAnimationCSVData* row = AvatarAnimationUtility::GetAvatarAnimationInfo(motionIndex);
    // A row counts only with both sides set: 0 by 200 falls back to the default of the gender,
    // which is 64 by 174 for a male doll unless scene data says otherwise.
    if (row && row->DragWidth != 0 && row->DragHeight != 0) {
        _dragSizeDelta = Vec2(row->DragWidth, row->DragHeight);
    } else {
        _dragSizeDelta = _gender == Gender::Male ? _maleDefaultDragSizedelta : _feMaleDefaultDragSizedelta;
    }
    DragMoveObject->SetDragSizeDelta(_dragSizeDelta.x, _dragSizeDelta.y);

    const std::string name = AvatarAnimationUtility::GetAvatarAnimationName(motionIndex);
    Asset<AnimationClip> clip = _animation->GetClip(name.empty() ? IdleClip : name);
    if (!clip) {
        // A clip fetched here is added to _animation, so that a later call can find it there by
        // name. With no clip at all, the one that was playing is not replaced.
        clip = AvatarAnimationUtility::GetAvatarAnimation(motionIndex);
        if (!clip) return;
        _animation->AddClip(clip, clip->name);
    }
    // Play is given no clip, so the default must be set before it.
    _animation->SetDefaultClip(clip);
    _animation->Play();
}

void AvatarController::SetParent(SceneObject* parent, Vec3 position, float zValue, float scale) {
    // Kept for Select, which puts the doll back under it.
    _parentTransform = parent;
    if (parent) {
        Object().SetParent(parent);
        Object().SetSiblingIndex(parent->Children().size());
    }
    // Only the depth of the doll's own object changes; `position` goes to the move handle.
    Object().SetLocalPosition(Vec3(Vec2(Object().LocalPosition()), zValue));
    SetCurrentPosition(position);
    Object().SetLocalScale(Vec3(scale));
}

void AvatarController::InvokeNextFrame(Action step) {
    // Release deactivates a pooled doll and does not destroy it, so OnReleased also has to stop
    // the waiting step.
    _nextFrameStep.Stop();
    _nextFrameStep = CommonUtility::Invoke(OwnedBy(this, std::move(step)));
}

void AvatarController::EnableDragComponent(bool enable) {
    DragMoveObject->SetEnabled(enable);
    DragScaleObject->SetEnabled(enable);
    DragRotateObject->SetEnabled(enable);
    _button->SetInteractable(enable);
}

void AvatarController::SetReset() {
    SetCurrentScale(Vec3(DecorationObjectListController::ResetScale));
    SetCurrentRotate(Quat());
    DecorationObjectListController::Instance()->SetSelectCharacter(&Object());
}

void AvatarController::DeleteObject() {
    // Release leads to OnReleased, which empties _wrapper; that is why a second call finds nothing
    // to do.
    if (_wrapper) _wrapper->Release();
}

void AvatarController::DeleteObjectCallback() {
    // The room's list drops the doll before the release, after which the pool may hand it to
    // another user.
    DecorationObjectListController::Instance()->DeleteObject(&Object());
    DeleteObject();
    DecorationObjectListController::Instance()->DisableScaleUI();
}

void AvatarController::OnReleased() {
    _wrapper = {};
    _parentTransform = {};
    _nextFrameStep.Stop();
    DragMoveObject->Initialized();
    DragScaleObject->Initialized();
    DragRotateObject->Initialized();
    RemoveAllParts();
}

void AvatarController::Select() {
    DecorationObjectListController* room = DecorationObjectListController::Instance();
    // Without the room's controller a touch selects nothing.
    if (!room) return;
    if (_parentTransform) Object().SetParent(_parentTransform.Get());
    room->Touch(&Object());
    room->SetSelectCharacter(&Object());
}

}  // namespace Vorn
