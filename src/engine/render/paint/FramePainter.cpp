/*
 * Gathers the quads and models of a view, in the viewport's pixels, and draws them when the view
 * ends. Each quad is projected, tested against the innermost clip and dropped if it would not
 * show. EndView plans the models and takes the fingerprints, then either forgets everything or
 * draws the runs of quads and the models in turns. BeginView must come before any painting, since
 * it sets the scale and the first clip.
 */
#include "engine/render/paint/FramePainter.h"

#include <algorithm>
#include <utility>

namespace Vorn {

namespace {

// Half a step of an eight-bit channel; a fainter alpha would round to 0.
constexpr float LeastAlpha = 0.5F / 255;

/// The sprite's pixels to one of the target's, along the axis on which they are fewer.
float Shrink(const Sprite& sprite, const Quad& quad) {
    // Expects corners already in pixels. A sprite of 512 by 256 texels on 128 by 128 pixels gives
    // 4 and 2, of which the smaller counts, so that neither axis gets too few texels. The lower
    // bound on the distance avoids a division by zero.
    const auto along = [&](std::size_t corner) {
        const float texels = glm::length((quad.uvs[corner] - quad.uvs[0]) * Vec2(sprite.PixelSize()));
        return texels / std::max(glm::distance(quad.corners[corner], quad.corners[0]), 1e-3F);
    };
    // When an edge spans no texels, the diagonal to the opposite corner stands in for both.
    return along(3) > 0 && along(1) > 0 ? std::min(along(1), along(3)) : along(2);
}

/// Enough pixels to be worth a call of its own.
bool IsLarge(const Quad& quad) {
    // Measured along two edges, so turning does not matter: 100 by 100 pixels is not yet large,
    // 101 by 100 is.
    const auto& [a, b, c, d] = quad.corners;
    return glm::distance(a, b) * glm::distance(a, d) > 10'000;
}

}  // namespace

FramePainter::FramePainter()
    : _batch(Gpu::Instance()),
      _toon(Gpu::Instance()),
      _layers(Gpu::Instance(), _batch, _toon),
      _warmUp(Gpu::Instance(), _batch, _toon),
      _sprites(Gpu::Instance()) {}

void FramePainter::WarmUp() {
    const bool hasDrawn = _viewport.size != Int2();  // Nothing may hold up the first frame.
    if (hasDrawn) _warmUp.Step();
}

void FramePainter::BeginFrame(const Viewport& viewport, Quality quality, Output output) {
    BeginFrame(viewport, quality, output, {});
}

void FramePainter::BeginFrame(const Viewport& viewport, Quality quality, Output output, Scope scope) {
    _viewport = viewport;
    _budget = quality.budget;
    _output = output;
    _scope = std::move(scope);
    if (_scope.only.empty()) _scope.only.push_back(Rect::Between({}, Vec2(viewport.size)));
    if (_scope.damage) {
        _scope.damage->Begin(viewport.size);
        // Reset only when damage is looked for, so LastSplit keeps its answer through frames that
        // merely paint.
        _split = {};
    }
    if (_scope.under) _scope.under->Begin(viewport.size);
    _viewIndex = 0;
    _fingerprint = {};
    _fingerprint.Add(viewport.corner);
    _fingerprint.Add(viewport.size);
    _sprites.BeginFrame(quality.patience);
}

void FramePainter::BeginView(const Rect& view) {
    _view = view;
    _pixelsPerUnit = Vec2(_viewport.size) / view.Size();
    _layers.BeginView(view, _viewport.size);
    Reset();
}

void FramePainter::Fill(Color color) {
    // Takes the first clip, not the innermost, and no opacity, so it covers the whole viewport
    // whatever was pushed.
    _batch.Add(Quad::Of(Rect::Between({}, _viewport.size), color), {.clip = _clips.front(), .blended = false});
}

void FramePainter::Reset() {
    _clips.assign(1, {.max = _viewport.size});
    _opacity = 1;
}

void FramePainter::EndView() {
    _layers.Plan(_budget);
    _load.screens += _batch.Pixels() / (static_cast<double>(_viewport.size.x) * _viewport.size.y);
    _load.triangles += _layers.Triangles();
    _fingerprint.Add(_view);
    _batch.AddTo(_fingerprint);
    _layers.AddTo(_fingerprint);
    const std::size_t view = _viewIndex++;
    if (_scope.damage) {
        _standIns.clear();
        _layers.AddTo(_standIns);
        if (!_split.Found() && !_standIns.empty()) {
            _split = {view, std::ranges::min(_standIns, {}, &QuadBatch::StandIn::place).place};
        }
        // Until a model comes, all is under the models, unless none comes at all.
        const std::size_t underEnd = _split.view == view ? _split.place : _split.Found() ? 0 : QuadBatch::AllRuns;
        // With that split, view 0 counts wholly as under, view 1 up to place 4, and view 2 not at
        // all.
        _batch.AddTo(*_scope.damage, _scope.under, underEnd, _standIns);
    }
    if (_output == Output::FingerprintOnly) {
        _layers.Forget();
        _batch.Forget();
        return;
    }
    // Which runs of this view's batch the part takes, and whether its models.
    const Split split = _scope.split;
    // With a split at view 1, place 4, Under takes all of view 0 and the runs before 4 of view 1;
    // Over takes the rest of view 1 and all of view 2. Together they paint each run once. Without
    // a split, Under takes everything and Over nothing.
    std::size_t first = 0, end = QuadBatch::AllRuns;
    bool models = true;
    if (_scope.part == Part::Under) {
        models = false;
        end = view < split.view ? QuadBatch::AllRuns : view == split.view ? split.place : 0;
    } else if (_scope.part == Part::Over) {
        models = view >= split.view;
        first = view < split.view ? QuadBatch::AllRuns : view == split.view ? split.place : 0;
    }
    // The pictures decode while the models are drawn, and must be there before the first quad is.
    const auto drawUpTo = [&](std::size_t upTo) {
        _sprites.Settle();
        // Keeps to the part's own runs and never goes back over those already drawn, since `first`
        // moves along with each call.
        upTo = std::clamp(upTo, first, end);
        _batch.Draw(_viewport, _scope.only, first, upTo);
        first = upTo;
    };
    models ? _layers.Flush(_scope.only, drawUpTo) : _layers.Forget();
    // Forgetting the models never calls drawUpTo, so the pictures are settled here too, before the
    // remaining runs are drawn.
    _sprites.Settle();
    _batch.Flush(_viewport, _scope.only, first, end);
}

void FramePainter::EndFrame() {
    // A frame that was only looked at used no pages, which leaves them no less needed.
    if (_output == Output::Pixels) _layers.EndFrame();
    _sprites.EndFrame();
    // Hands out the sum over the frame's views and starts the next one from zero.
    _lastLoad = std::exchange(_load, {});
    _toon.EndFrame();
}

void FramePainter::Draw(const Sprite* sprite, const Mat4& toWorld, std::span<const Quad> quads) {
    PlaceVisible(toWorld, quads);
    if (_placed.empty()) return;
    // Without a sprite there is only colour, so the quad's own alpha alone decides whether it is
    // blended.
    if (!sprite) return AddPlaced({.opaque = true});
    // Of a nine-slice the first quad is a corner, which is never stretched.
    const SpriteCache::Picture picture = _sprites.Get(*sprite, Shrink(*sprite, _placed.front()));
    // A picture that has no texture paints nothing.
    if (picture.texture) AddPlaced(picture);
}

void FramePainter::Draw(const std::shared_ptr<Texture>& texture, const Mat4& toWorld, std::span<const Quad> quads) {
    PlaceVisible(toWorld, quads);
    AddPlaced({texture});
}

void FramePainter::Draw(const MeshRenderer& mesh) {
    if (_opacity >= LeastAlpha) _layers.Add(mesh, _clips.back(), _opacity);
}

void FramePainter::Draw(const ModelGroup& models) {
    if (_opacity >= LeastAlpha) _layers.Add(models, _clips.back(), _opacity);
}

void FramePainter::PushClip(const Mat4& toWorld, const Rect& rect, float cornerRadius) {
    const Projection projection = Project(toWorld);
    // Narrows the innermost clip, so nested clips only shrink. The radius scales with the object's
    // up axis: 0.1 units at 100 pixels per unit is 10 pixels.
    _clips.push_back(_clips.back().Within(projection(rect.Center()), projection.right * rect.width / 2.0F,
                                          projection.up * rect.height / 2.0F,
                                          cornerRadius * glm::length(projection.up)));
}

void FramePainter::PopClip() {
    // The first clip is the viewport itself and must stay, as painting reads the last one unasked.
    if (_clips.size() == 1) throw std::logic_error("PopClip without a PushClip");
    _clips.pop_back();
}

bool FramePainter::IsVisible(const Mat4& toWorld, const Rect& rect) const {
    // Asks the clip only; opacity plays no part.
    Quad quad = Quad::Of(rect, {});
    return Place(quad, Project(toWorld));
}

FramePainter::Projection FramePainter::Project(const Mat4& toWorld) const {
    // Drops z, and measures the origin from the view's lower left corner, which is where the
    // viewport's pixels start.
    return {Vec2(toWorld[0]) * _pixelsPerUnit, Vec2(toWorld[1]) * _pixelsPerUnit,
            (Vec2(toWorld[3]) - _view.Min()) * _pixelsPerUnit};
}

bool FramePainter::Place(Quad& quad, const Projection& projection) const {
    for (Vec2& corner : quad.corners) corner = projection(corner);
    const auto& [a, b, c, d] = quad.corners;
    const Vec2 low(std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}));
    const Vec2 high(std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y}));
    // Tests the box around the corners, so a turned quad may pass when only its box touches the
    // clip. A box without width or height never passes.
    return low.x < high.x && low.y < high.y && _clips.back().Touches(low, high);
}

void FramePainter::PlaceVisible(const Mat4& toWorld, std::span<const Quad> quads) {
    _placed.clear();
    const Projection projection = Project(toWorld);
    // Works on a copy, since placing overwrites the corners. Opacity counts before the test: an
    // alpha of 0.003 at opacity 0.5 is 0.0015, below the least, and is dropped.
    for (Quad quad : quads) {
        quad.color.a *= _opacity;
        if (quad.color.a >= LeastAlpha && Place(quad, projection)) _placed.push_back(quad);
    }
}

void FramePainter::AddPlaced(const SpriteCache::Picture& picture) {
    QuadBatch::Style style{picture.texture, _clips.back()};
    for (Quad& quad : _placed) {
        // A large quad within the picture's middle is painted as plain colour without the texture,
        // and is blended only if the product of both colours is not opaque.
        if (picture.middle.Holds(quad) && IsLarge(quad)) {
            quad.color = quad.color * picture.middle.color;
            _batch.Add(quad, {.clip = style.clip, .blended = quad.color.a < 1});
            continue;
        }
        style.blended = !picture.opaque || quad.color.a < 1;
        _batch.Add(quad, style);
    }
}

}  // namespace Vorn
