/*
 * Writes the opacity that RandomFade works out to the main colour of each listed renderer's
 * material, so that they fade together.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "framework/ui/random/RandomFade.h"

namespace Vorn {

/// Makes renderers twinkle.
class RandomAlphaObject final : public RandomFade {
public:
    static void Describe(Type<RandomAlphaObject>& type) {
        type.Base<RandomFade>().Field("_alphaObjectList", &RandomAlphaObject::_alphaObjectList);
    }

private:
    void SetAlpha(float alpha) override {
        for (const auto& renderer : _alphaObjectList) {
            Material& material = renderer->GetMaterial();
            // Only alpha is replaced; red, green and blue stay as the material has them at that
            // moment.
            material.SetMainColor(material.MainColor().WithAlpha(alpha));
        }
    }

    std::vector<Ref<Renderer>> _alphaObjectList;
};

}  // namespace Vorn
