#pragma once

#include "engine/scene/RectTransform.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Keeps the top of a rectangle a fixed way below its anchor, clear of any notch.
class NotchOffsetPos final : public CommonBehaviour {
public:
    static constexpr float TopInset = 63;

    static void Describe(Type<NotchOffsetPos>& type);

private:
    void OnCreate() override;

    Ref<RectTransform> _rectTransform;
};

}  // namespace Vorn
