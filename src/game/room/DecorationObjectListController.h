#pragma once

#include <vector>

#include "data/GameEnums.h"
#include "framework/behaviour/SceneSingleton.h"
#include "game/room/DecorationObjectItemInfo.h"

namespace Vorn {

class DecorationItemCreatePosition;
class DecorationObjectScaleRotateUI;

/// The dolls, pets and vehicles of the room. The one that was placed or touched last has the lowest depth and is in
/// front. Adding to a full room tells the player so; an item that is no pet or vehicle is ignored.
class DecorationObjectListController final : public SceneSingleton<DecorationObjectListController> {
public:
    /// What the panel's reset button makes of a thing.
    static constexpr float ResetScale = 3;

    static void Describe(Type<DecorationObjectListController>& type);

    SceneObject* ObjectParent() const { return _objectParent.Get(); }
    int ObjectItemCount() const { return static_cast<int>(_objectItemList.size()); }
    /// Another thing would be one too many. Nobody is told.
    bool IsFull() const { return ObjectItemCount() >= _objectMaxCount; }
    /// In placing order.
    const std::vector<DecorationObjectItemInfo>& ObjectItemList() const { return _objectItemList; }
    /// Null for an object that is not placed. Good until the list changes.
    const DecorationObjectItemInfo* GetDecorationObjectInfo(const SceneObject* sceneObject) const;

    // A new thing, at the next spawn position. A doll shows from the next frame on.
    void AddObjectItem(int itemIndex);
    void AddAvatar(Gender gender, bool isDefaultParts, const std::vector<int>& partsList, int animationIndex);
    // A thing of a saved room.
    void AddObjectItem(int itemIndex, Vec3 position, Quat rotation, Vec3 scale, float zValue);
    void AddAvatar(Gender gender, const std::vector<int>& partsList, int animationIndex, Vec3 position, Quat rotation,
                   Vec3 scale, float zValue);
    void AddObjectItem(const DecorationObjectItemInfo& info) { _objectItemList.push_back(info); }
    void InitCreatePosition();

    /// Takes a thing off the list. Giving it back to its pool is the caller's part.
    void DeleteObject(const SceneObject* sceneObject);
    void DeleteItemAll();

    /// A depth in front of everything placed.
    float GetNextZValue();
    void ChangeZValue(const SceneObject* sceneObject, float z);
    /// Renumbers the depths from 0, keeping their order.
    void RefreshZValue();
    /// What a click or the start of a drag does to a thing and to the screen, short of selecting it.
    void Touch(const SceneObject* sceneObject);

    void SetSelectObejct(SceneObject* sceneObject);
    void SetSelectCharacter(SceneObject* sceneObject);
    void EnableScaleUI(const SceneObject* sceneObject);
    void DisableScaleUI();
    /// For the doll that was selected last.
    void ChangeMotion(int motionIndex);

private:
    void OnDestroy() override;

    bool HasSpace() const;
    DecorationObjectItemController* TakeItem(int itemIndex) const;
    AvatarController* TakeAvatar(Gender gender, bool isDefaultParts, const std::vector<int>& partsList,
                                 int animationIndex) const;
    void Place(const DecorationObjectItemInfo& info);
    void Place(const DecorationObjectItemInfo& info, Vec3 position, Quat rotation, Vec3 scale, float zValue);

    Ref<SceneObject> _objectParent;  // Its local z bounds the depths, and must exceed those of a full room.
    float _objectScale = 1;
    float _zdistanceValue = 10;
    int _objectMaxCount = 50;
    float _objectScaleMin = 1;
    float _objectScaleMax = 3;
    float _objectDefaultScale = 2;
    Ref<DecorationItemCreatePosition> _createPosition;
    Ref<DecorationObjectScaleRotateUI> _decorationScaleRotateUI;

    std::vector<DecorationObjectItemInfo> _objectItemList;
    float _zValue = 0;  // The next depth.
    Ref<SceneObject> _lastSelectObject;
    Ref<SceneObject> _lastSelectCharacter;
};

}  // namespace Vorn
