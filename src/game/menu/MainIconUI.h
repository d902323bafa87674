#pragma once

#include "engine/tween/Tween.h"
#include "framework/behaviour/SceneSingleton.h"

namespace Vorn {

class DecorationObjectScaleRotateUI;
class Image;
class MissionDecorationUI;
class MissionMainPop;
class OptionPop;
class ScreenShotUI;

/// The character editor, the room, and the room with a list open.
enum class MainViewType { None, Character, Decoration, Decoration_ThumbnailUI };

/// The buttons at the edges of the main screen.
class MainIconUI final : public SceneSingleton<MainIconUI> {
public:
    static void Describe(Type<MainIconUI>& type);

    MainViewType CurrentType() const { return _currentType; }

    /// Shows the buttons of that view. Naming the current view does nothing, unless `isRefresh`.
    void SetMainIcon(MainViewType viewType, bool isRefresh);
    void RefreshUI();
    /// The buttons of the view, all together.
    void SetDefaultIconEnable(bool enable);
    /// The controls that bring a closed list back.
    void SetEnableTopIcon(bool enable);
    void EnableUI(bool enable);
    /// Moves the buttons up to the top of their canvas.
    void ChangeIconPosition();
    /// Shows the icon of that recommended app, if there is one.
    void SetAppRecomment(int index);

    // In the room.
    void OnClickOptionBtn();
    void OnClickDecorationSaveBtn();
    void OnClickInitDecorationBtn();
    void OnClickCaptureBtn();
    void OnClickMissionBtn();
    void OnClickQuillbyBtn();
    void OnClickAppRecommend();
    void OnClickTopBtn();

    // The games service.
    void OnClickcAchieveLeaderBoardShow();
    void OnClicAchieve();
    void OnClcickLeaderBoard();

    // In the character editor.
    void OnClickCharacterSaveBtn();
    void OnClickCharacterBackBtn();
    void OnClickCharacterInitBtn();
    void OnClickChangeGenderBtn();
    void OnClickRandomEquipCharacterBtn() { RandomEquipCharacter(); }
    void RandomEquipCharacter();

private:
    void OnInstanceCreated() override;
    void OnEnable() override;
    void OnDisable() override { _appRotation.Stop(); }
    /// Shows the recommended apps in turn.
    Task RotateApps(int count);
    void ShowGamesServiceButtons(bool show);

    Ref<RectTransform> _mainIconRecttransform;
    Ref<SceneObject> _defaultIconGroup;
    Ref<SceneObject> _optionBtnGroup;
    Ref<SceneObject> _decorationSaveBtnGroup;
    Ref<SceneObject> _initDecorationBtnGroup;
    Ref<SceneObject> _captureBtnGroup;
    Ref<SceneObject> _missionBtnGroup;
    Ref<SceneObject> _missionOpenParticleGroup;
    Ref<SceneObject> _quillbyGroup;
    Ref<SceneObject> _appRecommendGroup;
    Ref<SceneObject> _achieveLeaderBoardShowBtnGroup;
    Ref<SceneObject> _achieveBtnGroup;
    Ref<SceneObject> _leaderBoardBtnGroup;
    Ref<SceneObject> _characterSaveBtnGroup;
    Ref<SceneObject> _characterSaveADIcon;
    Ref<SceneObject> _characterGenderChangeBtnGroup;
    Ref<SceneObject> _characterBackBtnGroup;
    Ref<SceneObject> _characterInitBtnGroup;
    Ref<SceneObject> _randomEquipCharacterBtnGroup;
    Ref<SceneObject> _topBtnGroup;
    Ref<SceneObject> _bgBackButtonObject;

    Ref<SceneObject> _appRecommendBg;
    Ref<Image> _appIconImage;
    Ref<ScreenShotUI> _screenShotUI;
    Ref<DecorationObjectScaleRotateUI> _decorationScaleRotateUI;
    Ref<OptionPop> _optionPop;
    Ref<MissionMainPop> _missionMainPop;
    Ref<MissionDecorationUI> _missionDecorationUI;

    MainViewType _currentType{};
    bool _isActiveAchieveLeaderBoardBtns = false;
    int _appRecommendIndex = 0;
    TaskHandle _appRotation;
    Tween appRecommentTween;
};

}  // namespace Vorn
