#include "engine/render/paint/LayerPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/ModelGroup.h"

namespace Vorn {

namespace {

/// Fewer are drawn sooner on one thread than handed out.
constexpr std::size_t LanedTriangles = 20'000;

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
        group.triangles = 0;
        for (const MeshLayer::Part& part : group.layer.parts) group.triangles += part.mesh->indices.size() / 3;
        triangles += group.triangles;
    }

    const int most = _gpu.MaxTextureSize() / std::max(viewportSize.x, viewportSize.y);
    const Drawing drawing{
        .view = view,
        .pixelsPerUnit = pixelsPerUnit,
        .samples = std::min(SamplesFor(area, budget.samples), static_cast<float>(std::max(most, 1))),
        .outline = triangles <= budget.shellTriangles ? ToonShader::Outline::Shell : ToonShader::Outline::Rim,
    };
    std::vector<Drawn> drawn(_groups.size());
    const std::vector<std::vector<std::size_t>> shares = Share(triangles);
    if (shares.size() > 1) {
        const FrameJournal::Note laned("draw models beside");
        const Gpu::Calls calls(_gpu);
        const auto drawShare = [&](ToonShader& shader, LayerPages& pages, std::span<const std::size_t> share) {
            for (const std::size_t i : share) drawn[i] = Draw(shader, pages, _groups[i], drawing);
        };
        _lanes->Run([&](LayerLanes::Lane& lane, int index) { drawShare(lane.shader, lane.pages, shares[index + 1]); },
                    [&] { drawShare(_shader, _pages, shares[0]); });
    } else {
        for (const std::size_t i : shares[0]) drawn[i] = Draw(_shader, _pages, _groups[i], drawing);
    }

    for (std::size_t i = 0; i < _groups.size(); ++i) {
        const Group& group = _groups[i];
        if (!drawn[i].page) continue;
        const Color fade = Color::White().WithAlpha(group.opacity);
        _batch.Fill(group.place,
                    Quad::Of(group.pixels, fade, {drawn[i].low.x, drawn[i].high.y}, {drawn[i].high.x, drawn[i].low.y}),
                    {drawn[i].page, group.clip});
    }
    _groups.clear();
}

void LayerPass::EndFrame() {
    _pages.EndFrame();
    if (_lanes && _lanes->Ready() > 0) _lanes->EndFrame();
}

LayerPass::Drawn LayerPass::Draw(ToonShader& shader, LayerPages& pages, const Group& group, const Drawing& drawing) {
    if (group.pixels.width <= 0) return {};
    const Int2 size = glm::ceil(group.pixels.Size() * drawing.samples);
    const auto [page, viewport] = pages.Take(size);
    const Vec2 corner = drawing.view.Min() + group.pixels.Min() / drawing.pixelsPerUnit;
    shader.Draw(group.layer, Rect::Between(corner, corner + Vec2(size) / drawing.samples / drawing.pixelsPerUnit),
                viewport, drawing.outline);
    page.GetTexture()->SetFiltered(drawing.samples != 1);
    const Vec2 low = Vec2(viewport.corner) / Vec2(page.Size());
    return {page.GetTexture(), low, low + group.pixels.Size() * drawing.samples / Vec2(page.Size())};
}

std::vector<std::vector<std::size_t>> LayerPass::Share(std::size_t triangles) {
    std::vector<std::size_t> order;  // The groups in sight.
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].pixels.width > 0) order.push_back(i);
    }
    std::vector<std::vector<std::size_t>> shares(1, order);
    if (!_gpu.IsSoftware() || triangles < LanedTriangles || order.size() < 2) return shares;
    if (!std::exchange(_lanesTried, true)) _lanes = LayerLanes::ForThisMachine(_gpu);
    const int lanes = _lanes ? _lanes->Ready() : 0;
    if (lanes == 0) return shares;

    // The largest first, each to the thread with the fewest triangles so far; but a group stays with the thread that
    // drew it last, which has its meshes, while that keeps the shares even.
    std::ranges::sort(order, std::greater{}, [&](std::size_t i) { return _groups[i].triangles; });
    shares.assign(lanes + 1, {});
    std::vector<std::size_t> load(shares.size());
    const std::size_t fair = triangles * 5 / (4 * shares.size());
    const auto drewLast = std::exchange(_drewLast, {});
    for (const std::size_t i : order) {
        const Group& group = _groups[i];
        auto to = static_cast<std::size_t>(std::ranges::min_element(load) - load.begin());
        const auto last = drewLast.find(group.object);
        if (last != drewLast.end() && last->second < shares.size() && load[last->second] + group.triangles <= fair) {
            to = last->second;
        }
        shares[to].push_back(i);
        load[to] += group.triangles;
        _drewLast.emplace(group.object, to);
    }
    return shares;
}

}  // namespace Vorn
