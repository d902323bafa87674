#pragma once

#include <limits>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/paint/Fingerprint.h"
#include "engine/render/paint/LayerPass.h"
#include "engine/render/paint/QuadBatch.h"
#include "engine/render/paint/ShaderWarmUp.h"
#include "engine/render/sprite/SpriteCache.h"

namespace Vorn {

/// The Painter that draws on the Gpu. A frame is BeginFrame, then for each camera BeginView, painting and EndView, then
/// EndFrame.
class FramePainter final : public Painter {
public:
    struct Quality {
        SpriteCache::Patience patience;
        LayerPass::Budget budget;
    };
    /// A frame that is only looked at goes through all of a drawn one's steps up to the Gpu's, so that the two give
    /// the same fingerprint.
    enum class Output { Pixels, FingerprintOnly };
    /// Where the first model group in sight comes in the order of painting, which parts what lies under all the models
    /// from the rest.
    struct Split {
        static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
        std::size_t view = None;  ///< Of the frame's views, from 0.
        std::size_t place = 0;    ///< In that view's batch.

        bool Found() const { return view != None; }
    };
    /// Which part of a frame is painted, as the Split of a frame that was only looked at has it.
    enum class Part { All, Under, Over };
    /// How much of a frame is looked at or painted.
    struct Scope {
        DamageGrid* damage = nullptr;  ///< Takes the fingerprints of what the frame paints, tile by tile.
        DamageGrid* under = nullptr;   ///< Takes those of what it paints before the Split.
        std::vector<Rect> only;        ///< Where it is painted, in the viewport's pixels; all of it when empty.
        Part part = Part::All;
        Split split;
    };
    /// What a frame puts on the screen, whether or not all of it is drawn anew: to weigh a frame against plain drawing.
    struct Load {
        double screens = 0;  ///< The area of its quads within their clips, over the viewport's; models not included.
        std::size_t triangles = 0;  ///< Of the model groups in sight.
    };

    static FramePainter& Instance() { return Runtime::Get<FramePainter>(); }
    FramePainter();

    /// Before a frame that somebody watches.
    void WarmUp();
    void BeginFrame(const Viewport& viewport, Quality quality, Output output = Output::Pixels);
    void BeginFrame(const Viewport& viewport, Quality quality, Output output, Scope scope);
    void BeginView(const Rect& view);
    /// Replaces the viewport's pixels, alpha included.
    void Fill(Color color);
    /// Undoes whatever clip and opacity the last Drawable left behind.
    void Reset();
    void EndView();
    void EndFrame();
    /// Of all that the frame painted so far: equal ones look alike to the pixel, as long as no picture that they show
    /// has been written over in the meantime.
    std::uint64_t FrameFingerprint() const { return _fingerprint.Value(); }
    /// Of the last frame that took fingerprints for a DamageGrid: not Found when it showed no model.
    Split LastSplit() const { return _split; }
    /// Of the last frame that ended.
    Load LastLoad() const { return _lastLoad; }
    const MeshUploads& Meshes() const { return _toon.Uploads(); }

    void Draw(const Sprite* sprite, const Mat4& toWorld, std::span<const Quad> quads) override;
    void Draw(const std::shared_ptr<Texture>& texture, const Mat4& toWorld, std::span<const Quad> quads) override;
    void Draw(const MeshRenderer& mesh) override;
    void Draw(const ModelGroup& models) override;
    void PushClip(const Mat4& toWorld, const Rect& rect, float cornerRadius) override;
    void PopClip() override;
    bool IsVisible(const Mat4& toWorld, const Rect& rect) const override;
    void SetOpacity(float opacity) override { _opacity = opacity; }
    float PixelsPerUnit() const override { return _pixelsPerUnit.y; }

private:
    /// From an object's plane to the viewport's pixels.
    struct Projection {
        Vec2 operator()(Vec2 point) const {
            return {origin.x + right.x * point.x + up.x * point.y, origin.y + right.y * point.x + up.y * point.y};
        }

        Vec2 right, up, origin;
    };

    Projection Project(const Mat4& toWorld) const;
    /// Moves the quad into pixels, and says whether the clip lets any of it through.
    bool Place(Quad& quad, const Projection& projection) const;
    void PlaceVisible(const Mat4& toWorld, std::span<const Quad> quads);
    void AddPlaced(const SpriteCache::Picture& picture);

    QuadBatch _batch;
    ToonShader _toon;
    LayerPass _layers;
    ShaderWarmUp _warmUp;
    SpriteCache _sprites;

    Viewport _viewport;
    Output _output = Output::Pixels;
    Scope _scope;
    std::size_t _viewIndex = 0;
    Split _split;  // Found while damage is looked for.
    std::vector<QuadBatch::StandIn> _standIns;
    Fingerprint _fingerprint;
    LayerPass::Budget _budget;
    Rect _view;
    Vec2 _pixelsPerUnit;
    std::vector<Clip> _clips;  // The first is the whole viewport.
    float _opacity = 1;
    std::vector<Quad> _placed;
    Load _load;
    Load _lastLoad;
};

}  // namespace Vorn
