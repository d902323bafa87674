#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/GameEnums.h"
#include "framework/behaviour/CommonBehaviour.h"
#include "framework/util/ObjectPool.h"

namespace Vorn {

class Animation;
class AvatarController;
class Button;
class DragMoveDecorationObject;
class DragRotateDecorationObject;
class DragScaleDecorationObject;
class ModelInstance;
class PartsController;

using AvatarPool = ObjectPool<Ref<AvatarController>>;

struct BoneInfo {
    std::string Name;
    Ref<SceneObject> TrasformObject;
};

/// What a slot wears when the player has chosen nothing for it.
struct DefaultPartsInfo {
    static void Describe(Type<DefaultPartsInfo>& type);

    Vorn::Parts Parts{};
    int PartsIndex = 0;
};

/// A part that is being worn.
struct EquipPartsInfo {
    int PartsIndex = 0;
    Vorn::Parts Parts{};
    Ref<Vorn::PartsController> PartsController;
};

/// One doll: what it wears, how it moves, and how it answers a touch in a room. Its origin is between its feet. Dolls
/// come from the AvatarManager, and no two parts that one wears ever share a slot.
class AvatarController final : public CommonBehaviour {
public:
    static void Describe(Type<AvatarController>& type);

    Gender CurrentGender() const { return _gender; }
    /// 0 is the idle motion.
    int AnimationIndex() const { return _animationIndex; }
    /// In the order they were put on.
    const std::vector<EquipPartsInfo>& CurrentEquipPartsList() const { return _equipPartsList; }
    std::vector<int> CurrentPartsIndexList() const;

    // The local values of the three handles.
    Vec3 CurrentPosition() const;
    void SetCurrentPosition(Vec3 position);
    Vec3 CurrentScale() const;
    void SetCurrentScale(Vec3 scale);
    Quat CurrentRotate() const;
    void SetCurrentRotate(Quat rotation);

    /// Puts a part on in place of whatever it overlaps. An index that no row has changes nothing.
    void SetEquip(int partsIndex);
    void EquipParts(int partsIndex) { SetEquip(partsIndex); }
    void EquipPartsList(const std::vector<int>& list);
    void SetDefaultPartsAll();
    /// Puts on all the defaults, or else the list.
    void Dress(bool isDefaultParts, const std::vector<int>& list) {
        isDefaultParts ? SetDefaultPartsAll() : EquipPartsList(list);
    }
    /// Gives these slots their defaults, and empties those that have none.
    void SetDefaultParts(Parts parts);
    /// Empties these slots. Any other slot that this leaves bare gets its default.
    void OverlapPartsRemoveAndDefaultPartsEquip(Parts parts);
    void RemoveParts(int partsIndex);
    void RemoveSetParts();
    void RemoveAllParts();

    bool IsEquipParts(Parts parts) const { return Overlaps(_equipPartsInfo, parts); }
    bool IsEquipParts(int partsIndex) const;
    std::vector<EquipPartsInfo> GetEquippartsController(Parts parts) const;
    /// Null when the skeleton has none of that name.
    SceneObject* GetAvatarBoneTransform(std::string_view name);

    /// Plays the motion and sizes the touch rectangle for it.
    void SetAnimation(int motionIndex);
    /// Stands the doll on a room's layer or the editor's stage. Until then it is not drawn.
    void SetParent(SceneObject* parent, Vec3 position, float zValue, float scale);
    /// Runs `step` on the next frame, unless the doll is released first. It replaces a step that is still waiting.
    void InvokeNextFrame(Action step);
    /// The three handles and the click.
    void EnableDragComponent(bool enable);
    /// Makes it as large as a room allows, facing the player, and selects it.
    void SetReset();

    void SetAvatarControllerWrapper(AvatarPool::Handle wrapper) { _wrapper = wrapper; }
    /// Gives the doll back to its pool; a second call does nothing.
    void DeleteObject();
    /// The doll was dropped into the bin.
    void DeleteObjectCallback();
    /// For the pool: undoes all that its last user did.
    void OnReleased();

    void DragBegin() { Select(); }
    void DragEnd() {}
    void OnClickAvatar() { Select(); }

    Ref<DragMoveDecorationObject> DragMoveObject;
    Ref<DragScaleDecorationObject> DragScaleObject;
    Ref<DragRotateDecorationObject> DragRotateObject;

private:
    void OnCreate() override;
    void BindToSkeleton(PartsController& part);
    void Select();

    Gender _gender{};
    Vec2 _maleDefaultDragSizedelta{64, 174};
    Vec2 _feMaleDefaultDragSizedelta{64, 161};
    Ref<ModelInstance> _skeleton;
    Ref<Animation> _animation;
    Ref<Button> _button;
    Ref<SceneObject> _partsParentTransform;
    std::vector<DefaultPartsInfo> _defaultPartsInfoList;  // Each covers one slot.

    std::vector<BoneInfo> _avatarBoneList;  // Listed from _skeleton when first needed.
    std::vector<EquipPartsInfo> _equipPartsList;
    Parts _equipPartsInfo{};  // The slots of _equipPartsList.
    int _animationIndex = 0;
    Vec2 _dragSizeDelta;
    AvatarPool::Handle _wrapper;
    Ref<SceneObject> _parentTransform;
    TaskHandle _nextFrameStep;
};

}  // namespace Vorn
