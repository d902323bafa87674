#include "engine/render/paint/LayerPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/ModelGroup.h"

namespace Vorn {

namespace {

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
    return _groups[_current];
}

void LayerPass::AddTo(Fingerprint& print) const {
    for (const Group& group : _groups) {
        print.Add(group.object);
        print.Add(group.place);
        group.clip.AddTo(print);
        print.Add(group.opacity);
        for (const MeshLayer::Part& part : group.layer.parts) {
            print.Add(part.mesh.get());
            print.Add(part.tint);
            print.Add(part.firstRow);
            print.Add(part.mirrored);
        }
        print.AddAll(std::span(group.layer.rows));
        print.Add(group.layer.min);
        print.Add(group.layer.max);
        print.Add(group.layer.metre);
    }
}

void LayerPass::Flush(const Rect& view, Int2 viewportSize, Budget budget) {
    const FrameJournal::Note note("draw models");
    const Vec2 pixelsPerUnit = Vec2(viewportSize) / view.Size();
    float area = 0;
    std::size_t triangles = 0;
    for (Group& group : _groups) {
        const float line = group.layer.Outline();
        const Vec2 low = (Vec2(group.layer.min) - line - view.Min()) * pixelsPerUnit;
        const Vec2 high = (Vec2(group.layer.max) + line - view.Min()) * pixelsPerUnit;
        if (!(low.x < high.x && low.y < high.y && group.clip.Touches(low, high))) continue;
        group.pixels = Rect::Between(glm::max(glm::floor(low) - 1.0F, Vec2(group.clip.min)),
                                     glm::min(glm::ceil(high) + 1.0F, Vec2(group.clip.max)));
        area += group.pixels.width * group.pixels.height;
        for (const MeshLayer::Part& part : group.layer.parts) triangles += part.mesh->indices.size() / 3;
    }

    const int most = _gpu.MaxTextureSize() / std::max(viewportSize.x, viewportSize.y);
    const float samples = std::min(SamplesFor(area, budget.samples), static_cast<float>(std::max(most, 1)));
    const auto outline = triangles <= budget.shellTriangles ? ToonShader::Outline::Shell : ToonShader::Outline::Rim;
    for (const Group& group : std::exchange(_groups, {})) {
        if (group.pixels.width <= 0) continue;
        const Int2 size = glm::ceil(group.pixels.Size() * samples);
        const auto [page, viewport] = _pages.Take(size);
        const Vec2 corner = view.Min() + group.pixels.Min() / pixelsPerUnit;
        _shader.Draw(group.layer, Rect::Between(corner, corner + Vec2(size) / samples / pixelsPerUnit), viewport,
                     outline);

        page.GetTexture()->SetFiltered(samples != 1);
        const Vec2 low = Vec2(viewport.corner) / Vec2(page.Size());
        const Vec2 high = low + group.pixels.Size() * samples / Vec2(page.Size());
        const Color fade = Color::White().WithAlpha(group.opacity);
        _batch.Fill(group.place, Quad::Of(group.pixels, fade, {low.x, high.y}, {high.x, low.y}),
                    {page.GetTexture(), group.clip});
    }
}

}  // namespace Vorn
