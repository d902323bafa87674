#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class Image;
class Selectable;
class Stack;
class Text;

/// The title's panel while the login sequence runs: a gauge that never falls, and guide pages to leaf through.
class ProgressUI final : public CommonBehaviour {
public:
    static void Describe(Type<ProgressUI>& type);

    void OnLoadingMessage(const std::string& /*text*/) {}
    void OnDownloadStart();
    /// `currentCount` counts from 1, and `downloadRate` is how far that step is.
    void OnDownloadProgress(int currentCount, int maxCount, float downloadRate, const std::string& fileName);
    void OnDownloadCompleted() { _loginProcessUIGroup->SetActive(false); }
    void OnDownloadError() { _loginProcessUIGroup->SetActive(false); }

    void OnClickLeft() { MoveHelpImage(_currentIndex - 1); }
    void OnClickRight() { MoveHelpImage(_currentIndex + 1); }

private:
    void OnCreate() override;
    /// The listeners end with this component.
    void AddListener();
    void MoveHelpImage(int index);
    void RefreshPageButtons();
    void ShowEndCaps(bool shown);

    Ref<SceneObject> _loginProcessUIGroup;
    int _helpImageCount = 0;
    Ref<SceneObject> _moveObject;  // The strip of pages; at x 0 it shows the first.
    Ref<Stack> _layoutGroup;
    float _moveX = 0;  // A page's width.
    float _moveTime = 0.2F;
    Ease _moveTweenType = Ease::Linear;
    Ref<Selectable> _leftButton;
    Ref<Selectable> _rightButton;
    Ref<Text> _downloadText;
    Ref<Image> _downloadGauge;
    Ref<Image> _roundImage;  // The gauge's moving cap. Its origin lies one width beyond the filled end.
    Ref<Image> _leftRoundImage;
    Ref<Text> _descriptionText;

    int _currentIndex = 0;
    float _percent = 0;
    Tween _move;
};

}  // namespace Vorn
