/*
 * Applies the opacity that RandomFade works out for each tween step to all the listed images, so
 * that they twinkle in unison rather than one by one.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/ui/random/RandomFade.h"

namespace Vorn {

/// Makes images twinkle.
class RandomAlpha final : public RandomFade {
public:
    static void Describe(Type<RandomAlpha>& type) {
        type.Base<RandomFade>().Field("_alphaImageList", &RandomAlpha::_alphaImageList);
    }

private:
    void SetAlpha(float alpha) override {
        for (const auto& image : _alphaImageList) image->SetAlpha(alpha);
    }

    std::vector<Ref<Image>> _alphaImageList;
};

}  // namespace Vorn
