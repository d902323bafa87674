#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Anchors rectangles to the part of the screen that no notch covers, when it is asked to.
class iOSSafeArea final : public CommonBehaviour {
public:
    static void Describe(Type<iOSSafeArea>& type);

    void SetSafeArea();

private:
    std::vector<Ref<RectTransform>> _rectTransform;
};

}  // namespace Vorn
