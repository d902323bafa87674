#pragma once

#include <optional>

#include "framework/behaviour/CommonBehaviour.h"
#include "game/room/DecorationObjectItemInfo.h"

namespace Vorn {

class DecorationUIItemController;
class Slider;

/// The panel that sizes, turns, mirrors and resets the selected thing, which is a 3D thing or a flat item, never both.
class DecorationObjectScaleRotateUI final : public CommonBehaviour {
public:
    static void Describe(Type<DecorationObjectScaleRotateUI>& type);

    /// Each takes a thing, or null, and the range of its scale. Shown, the sliders start from how the thing is now.
    void SetSclaeRotateUI(bool enable, const DecorationObjectItemInfo* info, float minValue, float maxValue);
    void SetUiSclaeRotateUI(bool enable, DecorationUIItemController* controller, float minValue, float maxValue);
    /// Hides the panel and drops the selection.
    void Hide() { SetSclaeRotateUI(false, nullptr, 1, 1); }
    bool IsSelected(const DecorationUIItemController& item) const;

    void ChangeScaleSlidrValue(float value) { SetScaleSliderValue(value); }
    void ChangeRotateSliderValue(float value) { SetRotateSliderValue(value); }
    void SetScaleSliderValue(float value);
    void SetRotateSliderValue(float value);
    Vec3 GetScale() const;
    Quat GetRotate() const;
    Quat GetUIRotate() const;

    void OnClickPlusBtn() { StepScale(_clcickAddScaleRate); }
    void OnPressPlusBtn() { StepScale(_clcickAddScaleRate); }
    void OnClickMinusBtn() { StepScale(-_clcickAddScaleRate); }
    void OnPressMinusBtn() { StepScale(-_clcickAddScaleRate); }
    void OnClickLeftBtn() { StepRotate(-_clcickAddRotateRate); }
    void OnPressLeftBtn() { StepRotate(-_clcickAddRotateRate); }
    void OnClickRightBtn() { StepRotate(_clcickAddRotateRate); }
    void OnPressRightBtn() { StepRotate(_clcickAddRotateRate); }
    void OnClickReverse();
    void OnClickReset();

private:
    void OnCreate() override;
    void Show(bool enable, bool canReverse, float minValue, float maxValue);
    void ShowScale(float scale);
    void StepScale(float change);
    void StepRotate(float change);

    Ref<Slider> _scaleSlider;
    float _clcickAddScaleRate = 0.1F;
    Ref<Slider> _rotateSlider;
    float _clcickAddRotateRate = 0.1F;
    // Euler degrees at either end of the turn slider: for a 3D thing, and for a flat item.
    Vec3 _minRotate;
    Vec3 _maxRotate;
    Vec3 _minUIRotate;
    Vec3 _maxUIRotate;
    Ref<SceneObject> _reverseGroup;

    Vec3 _minScale{1};
    Vec3 _maxScale{1};
    std::optional<DecorationObjectItemInfo> _decorationItemInfo;
    Ref<DecorationUIItemController> _decoUiController;
    bool _isReverse = false;
};

}  // namespace Vorn
