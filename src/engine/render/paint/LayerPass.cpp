#include "engine/render/paint/LayerPass.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/ModelGroup.h"

namespace Vorn {

namespace {

constexpr int TargetStep = 64;  // Sizes are rounded up, so that a moving doll keeps its target.
/// Turns the budget of samples into one of triangles, beyond which there is no time to outline them evenly.
constexpr float SamplesPerOutlinedTriangle = 120;

/// Samples to a pixel along each axis.
float SamplesFor(float pixels, float budget) {
    for (const float samples : {2.0F, 1.5F}) {
        if (pixels * samples * samples <= budget) return samples;
    }
    // A crowd of giants gets blurred before it takes all the memory.
    return pixels <= 4 * budget ? 1 : std::sqrt(4 * budget / pixels);
}

const SceneObject& OutermostGroup(const SceneObject& object) {
    const SceneObject* group = &object;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<ModelGroup>()) group = above;
    }
    return *group;
}

}  // namespace

void LayerPass::Add(const MeshRenderer& renderer, const Clip& clip, float opacity) {
    const Color tint = renderer.Tint();
    if (!renderer.GetMesh() || tint.a <= 0) return;
    MeshLayer& layer = GroupOf(renderer.Object(), clip, opacity).layer;
    layer.Add(renderer.GetMesh(), tint, _space.MatrixOf(renderer.Object()), [&](int index) {
        const SceneObject* bone = renderer.Bone(index);
        return bone ? &_space.MatrixOf(*bone) : nullptr;
    });
}

LayerPass::Group& LayerPass::GroupOf(const SceneObject& object, const Clip& clip, float opacity) {
    // A group's meshes nearly always come one after another.
    if (_current < _groups.size() && object.IsWithin(*_groups[_current].object) &&
        _groups[_current].object->GetComponent<ModelGroup>()) {
        return _groups[_current];
    }
    const SceneObject& root = OutermostGroup(object);
    _space.Begin(root);
    _current = std::ranges::find(_groups, &root, &Group::object) - _groups.begin();
    if (_current == _groups.size()) _groups.push_back({&root, _batch.Reserve(), clip, opacity});
    // The group's own object may be in canvas units; the meshes' objects are in metres.
    _groups[_current].layer.metre = glm::length(Vec3(_space.MatrixOf(object)[1]));
    return _groups[_current];
}

void LayerPass::Flush(const Rect& view, Int2 viewportSize, float sampleBudget) {
    const Vec2 pixelsPerUnit = Vec2(viewportSize) / view.Size();
    float area = 0;
    std::size_t triangles = 0;
    for (Group& group : _groups) {
        const Vec2 low = (Vec2(group.layer.min) - group.layer.Outline() - view.Min()) * pixelsPerUnit;
        const Vec2 high = (Vec2(group.layer.max) + group.layer.Outline() - view.Min()) * pixelsPerUnit;
        if (!(low.x < high.x && low.y < high.y && group.clip.Touches(low, high))) continue;
        group.pixels = Rect::Between(glm::max(glm::floor(low) - 1.0F, Vec2(group.clip.min)),
                                     glm::min(glm::ceil(high) + 1.0F, Vec2(group.clip.max)));
        area += group.pixels.width * group.pixels.height;
        for (const MeshLayer::Part& part : group.layer.parts) triangles += part.mesh->indices.size() / 3;
    }

    const float most = static_cast<float>(_gpu.MaxTextureSize() / std::max(viewportSize.x, viewportSize.y));
    const float samples = std::min(SamplesFor(area, sampleBudget), std::max(most, 1.0F));
    const bool isCrowd = static_cast<float>(triangles) * SamplesPerOutlinedTriangle > sampleBudget;
    for (const Group& group : std::exchange(_groups, {})) {
        if (group.pixels.width <= 0) continue;
        const Int2 size = glm::ceil(group.pixels.Size() * samples);
        const RenderTarget& target = NextTarget(size);
        Viewport viewport = target.Whole();
        viewport.size = size;
        const Vec2 corner = view.Min() + group.pixels.Min() / pixelsPerUnit;
        _shader.Draw(group.layer, Rect::Between(corner, corner + Vec2(size) / samples / pixelsPerUnit), viewport,
                     isCrowd ? ToonShader::Lines::Quick : ToonShader::Lines::Even);

        const Vec2 used = group.pixels.Size() * samples / Vec2(target.Size());
        const Quad quad = Quad::Of(group.pixels, Color::White().WithAlpha(group.opacity), {0, used.y}, {used.x, 0});
        _batch.Fill(group.place, quad, {target.GetTexture(), group.clip});
    }
}

void LayerPass::EndFrame() { _targets.resize(std::exchange(_targetsUsed, 0)); }

const RenderTarget& LayerPass::NextTarget(Int2 size) {
    if (_targetsUsed == _targets.size()) _targets.emplace_back();
    std::unique_ptr<RenderTarget>& target = _targets[_targetsUsed++];
    const Int2 rounded = (size + TargetStep - 1) / TargetStep * TargetStep;
    const auto suits = [rounded](Int2 held) { return glm::clamp(held, rounded, rounded + 2 * TargetStep) == held; };
    if (!target || !suits(target->Size())) {
        target = std::make_unique<RenderTarget>(_gpu, rounded, RenderTarget::Depth::With);
    }
    return *target;
}

}  // namespace Vorn
