#pragma once

#include <optional>
#include <vector>

#include "data/GameEnums.h"
#include "engine/assets/Assets.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/ui/table/TableViewController.h"

namespace Vorn {

class Sprite;

/// A tab of the character editor: one slot, or the motions.
struct PartsIconInfo {
    static void Describe(Type<PartsIconInfo>& type);

    Parts PartsType{};
    Asset<Sprite> EnableButtonSprite;   ///< While it can be clicked.
    Asset<Sprite> DisableButtonSprite;  ///< While it is the chosen one.
    bool IsMotion = false;
};

/// The tabs that one test group sees.
struct PartsScrollInfo {
    static void Describe(Type<PartsScrollInfo>& type);

    UIABTestType TestType{};
    Parts DefaultSelectParts{};
    std::vector<PartsIconInfo> ListInfo;
};

/// The character editor's row of tabs, which chooses what the small grid lists.
class PartsTypeListScrollController final
    : public SceneSingleton<PartsTypeListScrollController, TableViewController<PartsIconInfo>> {
public:
    static void Describe(Type<PartsTypeListScrollController>& type);

    Gender CurrentGender() const { return _currentGender; }

    /// Shows the player's tabs and chooses one, for None her group's usual one. Answers the slot chosen. `isTutorial`
    /// scrolls to where the full sets are.
    Parts LoadData(Gender gender, Parts defaultSelectParts, bool isTutorial);
    /// Null chooses none and leaves the grid alone.
    void SelectIcon(const PartsIconInfo* tab);
    bool IsSelected(const PartsIconInfo& tab) const { return _selectedParts == tab.PartsType; }
    void SetDreeFocus() { LoadData(Gender::Female, Parts::Set, true); }

    /// Null when there is none.
    const PartsScrollInfo* GetPartsScrollInfo(UIABTestType testType) const;
    const PartsIconInfo* GetPartsIconInfo(UIABTestType testType, Parts parts) const;

private:
    float CellWidthAtIndex(int /*index*/) const override { return _baseWidth; }
    void OnLateUpdate() override;

    std::vector<PartsScrollInfo> _listInfo;
    float _baseWidth = 100;
    // Shown at an end of the row while more tabs lie beyond it.
    Ref<SceneObject> _moreLeft;
    Ref<SceneObject> _moreRight;

    Gender _currentGender{};
    std::optional<Parts> _selectedParts;
};

}  // namespace Vorn
