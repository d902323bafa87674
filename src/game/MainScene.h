#pragma once

#include <vector>

#include "framework/scenes/SceneBase.h"

namespace Vorn {

class AppearDisappearMoveObject;
class SkinConverter;

/// The scene where the game is played. It holds no state of its own: it brings the saved data up to date, and then
/// runs the tutorial, the login reward and the day's offer, one after another.
class MainScene final : public SceneBase {
public:
    static void Describe(Type<MainScene>& type);

    MainScene() : SceneBase(SceneType::Main) {}

    /// Reloads the category bar, which depends on what the login has downloaded.
    void LoginDoneCallback();
    /// Fades out and loads this scene again.
    void TestRe();
    float GetMaxAppearTime() const;
    /// Schedules the reminders afresh, if the player wants them.
    void SetNotifycation();

private:
    void OnCreate() override;
    void OnStart() override;

    Task StartMainScene();
    Task DefaultCharacterSetting();
    /// Takes the picture of every stored character again, once.
    Task CharacterMigration();
    void ApplySkin();
    Task PushRewardProcess();
    Task AdPackageProcess();

    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearObject;
    Ref<RectTransform> _baseRectTransform;
    Ref<SkinConverter> _skinConverter;  // Optional.

    bool _lacksPictures = false;  // The disk had no room for those of the default characters.
};

}  // namespace Vorn
