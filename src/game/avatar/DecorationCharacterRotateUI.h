#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class AvatarController;
class Slider;

/// The slider and the two arrows that turn the doll in the editor.
class DecorationCharacterRotateUI final : public CommonBehaviour {
public:
    static void Describe(Type<DecorationCharacterRotateUI>& type);

    /// Shown, the slider starts from the doll's present turn.
    void SetCharacterRotateUI(bool enable, AvatarController* avatarController);
    void ChangeRotateSliderValue(float value) { SetRotateSliderValue(value); }
    void SetRotateSliderValue(float value);
    Quat GetRotate() const;

    void OnClickLeftBtn() { Step(-_clcickAddRotateRate); }
    void OnPressLeftBtn() { Step(-_clcickAddRotateRate); }
    void OnClickRightBtn() { Step(_clcickAddRotateRate); }
    void OnPressRightBtn() { Step(_clcickAddRotateRate); }

private:
    void OnCreate() override;
    void Step(float change);

    Ref<Slider> _rotateSlider;
    float _clcickAddRotateRate = 0.1F;
    Vec3 _minRotate;  // Euler degrees at either end of the slider.
    Vec3 _maxRotate;
    Ref<AvatarController> _avatarController;
};

}  // namespace Vorn
