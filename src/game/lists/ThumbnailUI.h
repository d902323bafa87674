#pragma once

#include <string>

#include "data/GameEnums.h"
#include "engine/assets/Assets.h"
#include "framework/behaviour/SceneSingleton.h"
#include "framework/popups/PopUp.h"

namespace Vorn {

class BottomIconScrollController;
class PartsTypeListScrollController;
class Sprite;

/// The icon and the description key that stand for a kind of list.
struct ThumbnailTitleInfo {
    static void Describe(Vorn::Type<ThumbnailTitleInfo>& type);

    ThumbnailType Type{};
    Asset<Sprite> IconSprite;
    std::string TitleTextCode;
};

/// The panel at the bottom of the main screen. It shows one list at a time, and sets the menu to go with it.
class ThumbnailUI final : public SceneSingleton<ThumbnailUI, PopUp> {
public:
    static void Describe(Type<ThumbnailUI>& type);

    /// None while it is closed.
    ThumbnailType CurrentThumbnailType() const { return _type; }

    /// Opens a list in place of the open one. Only `Parts` has a gender and a slot; slot None is the usual first tab.
    void SetThumbnailUI(ThumbnailType type, bool isMission, Gender gender = Gender::None, Parts parts = Parts::None);
    /// The list that every other screen returns to.
    void ShowCharacters();
    /// Opens the last list again, or the characters where that one no longer makes sense.
    void SetPrevThumbnailUI();
    void SetPrevType(ThumbnailType type) { _prevType = type; }

    void AppearAction();
    /// Hides the panel, and the character editor with the parts list. The menu stays as it is.
    void DisAppearAction();
    /// Hides the panel and returns to the room, where a button brings it back.
    void CloseThumbnailUI();
    void OnClickClose() { CloseThumbnailUI(); }
    /// In the character editor it first asks whether to save.
    void ClosePopUp(bool isUnconditional = false) override;

private:
    void OnStart() override;

    void LoadList(bool isMission, Gender gender, Parts parts);
    SceneObject* OpenList() const;
    void HidePanel();

    Ref<SceneObject> _decorationIconListUIGroup;
    Ref<SceneObject> _partsTypeListUIGroup;
    Ref<SceneObject> _bgBackButtonObject;
    Ref<PartsTypeListScrollController> _partsTypeListController;
    Ref<BottomIconScrollController> _bottomIconScrollContoller;

    ThumbnailType _type{};
    ThumbnailType _prevType{};
    Gender _prevGender{};
    Parts _prevParts{};
};

}  // namespace Vorn
