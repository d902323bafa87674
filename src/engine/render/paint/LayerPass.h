#pragma once

#include <vector>

#include "engine/render/paint/LayerPages.h"
#include "engine/render/paint/QuadBatch.h"
#include "engine/render/paint/SolidSpace.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {

class MeshRenderer;

/// Draws each ModelGroup into a rectangle of its own off the screen, which then goes into the picture as one quad. That
/// keeps groups from cutting into each other, lets them be clipped and faded whole, and smooths their edges by
/// supersampling just the pixels that need it, where multisampling the screen would tax every quad.
class LayerPass {
public:
    /// What the models of one view may cost.
    struct Budget {
        float samples = 0;               ///< Supersampling is given up step by step to stay within this.
        std::size_t shellTriangles = 0;  ///< More than these get the cheaper outline.
    };

    LayerPass(Gpu& gpu, QuadBatch& batch, ToonShader& shader)
        : _gpu(gpu), _batch(batch), _shader(shader), _pages(gpu) {}

    /// The first mesh of a group reserves the group's place in the batch, and gives it its clip and opacity.
    void Add(const MeshRenderer& renderer, const Clip& clip, float opacity);
    /// Draws the groups and fills their places. `view` is the part of the world that the viewport shows.
    void Flush(const Rect& view, Int2 viewportSize, Budget budget);
    /// Takes in the groups that Flush would draw.
    void AddTo(Fingerprint& print) const;
    void Forget() { _groups.clear(); }
    void EndFrame() { _pages.EndFrame(); }

private:
    struct Group {
        const SceneObject* object;
        std::size_t place;
        Clip clip;
        float opacity;
        MeshLayer layer;
        Rect pixels;  // Whole ones; empty when it is out of sight.
    };

    Group& GroupOf(const SceneObject& object, const Clip& clip, float opacity);

    Gpu& _gpu;
    QuadBatch& _batch;
    ToonShader& _shader;
    LayerPages _pages;
    SolidSpace _space;
    std::vector<Group> _groups;
    std::size_t _current = 0;  // The group that _space is for.
};

}  // namespace Vorn
