#pragma once

#include <vector>

#include "data/GameEnums.h"
#include "engine/assets/Assets.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/ui/table/TableViewController.h"

namespace Vorn {

class Sprite;
class ThumbnailUI;

enum class BottomIcon_Type { None, Character, BG, Decoration_2D, Decoration_3D, SpeechBubble, Motion, Preset };
VORN_ENUM(BottomIcon_Type, None, Character, BG, Decoration_2D, Decoration_3D, SpeechBubble, Motion, Preset)

/// An icon of the category bar.
struct BottomIconInfo {
    static void Describe(Type<BottomIconInfo>& type);

    bool operator==(const BottomIconInfo&) const = default;

    BottomIcon_Type IconType{};
    ThumbnailType CompareThumbnailType{};  ///< The list during which it is lit.
    Asset<Sprite> EnableButtonSprite;      ///< While it is lit.
    Asset<Sprite> DisableButtonSprite;
};

/// The room's category bar, whose icons open the lists.
class BottomIconScrollController final
    : public SceneSingleton<BottomIconScrollController, TableViewController<BottomIconInfo>> {
public:
    static void Describe(Type<BottomIconScrollController>& type);

    const std::vector<BottomIconInfo>& IconInfoList() const { return _iconInfoList; }
    bool IsOpen() const { return _isOpen; }

    void LoadData();
    /// Opens the icon's list.
    void SelectIcon(const BottomIconInfo& info);
    using TableViewController::SelectContent;
    /// Lights the icon of that list, or none.
    void SelectContent(ThumbnailType thumbnailType);
    bool IsSelected(const BottomIconInfo& info) const { return info == _selected; }

    /// Also shows the room.
    void AppearAction();
    void DisAppearAction() { _isOpen = false; }

private:
    float CellWidthAtIndex(int /*index*/) const override { return _baseWidth; }

    std::vector<BottomIconInfo> _iconInfoList;
    Ref<ThumbnailUI> _thumbnailUI;
    float _baseWidth = 100;

    BottomIconInfo _selected;
    BottomIcon_Type _prevSelectIconType{};
    bool _isOpen = false;
};

}  // namespace Vorn
