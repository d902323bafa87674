#pragma once

#include <string>
#include <vector>

#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

class DecorationItemCreatePosition;
class DecorationObjectScaleRotateUI;
class DecorationUIItemController;

/// The stickers and speech bubbles of the room. Adding to a full room tells the player so; any other item is ignored.
class DecorationUIListController final : public SceneSingleton<DecorationUIListController> {
public:
    static void Describe(Type<DecorationUIListController>& type);

    int UIItemCount() const { return static_cast<int>(_uiItemList.size()); }
    /// Another item would be one too many. Nobody is told.
    bool IsFull() const { return UIItemCount() >= _objectMaxCount; }
    /// From back to front, which is also the order they are saved in.
    const std::vector<Ref<DecorationUIItemController>>& UIItemList() const { return _uiItemList; }
    /// Null for an object that is not placed.
    DecorationUIItemController* GetDecorationObjectInfo(const SceneObject* sceneObject) const;

    /// A new item, at the next spawn position.
    void AddUIItem(int itemIndex);
    /// An item of a saved room.
    void AddUIItem(int itemIndex, const std::string& speechBubbleText, Vec3 position, Vec3 scale, Quat rotation);
    /// Nothing else restarts this list's row.
    void InitCreatePosition();
    void SetMoveToLast(int objectIndex);

    /// Takes an item off the list, and off the panel. Giving it back to its pool is the caller's part.
    void DeleteIndex(int objectIndex);
    void DeleteItemAll();

    void SetSelectUi(SceneObject* sceneObject);
    void EnableScaleUI(const SceneObject* sceneObject);

private:
    using List = std::vector<Ref<DecorationUIItemController>>;

    void OnDestroy() override;

    /// A listed, inactive shell that shows the item; null when it is refused.
    DecorationUIItemController* TakeItem(int itemIndex);
    List::iterator Find(int objectIndex);
    void Deselect(const DecorationUIItemController& item);

    Ref<SceneObject> _objectParent;
    int _objectMaxCount = 50;
    Ref<DecorationItemCreatePosition> _createPosition;  // Its own: touching a thing restarts only the dolls' row.
    Ref<DecorationObjectScaleRotateUI> _decorationScaleRotateUI;

    List _uiItemList;
    Ref<SceneObject> _lastSelectObject;
};

}  // namespace Vorn
