#pragma once

#include <memory>
#include <span>

#include "engine/render/Quad.h"

namespace Vorn {

class MeshRenderer;
class ModelGroup;
class Sprite;
class Texture;

/// What a Drawable draws with. Each call lies over the ones before it; z plays no part, and mirrored quads draw like
/// any other. What is transparent, clipped away or off the target costs next to nothing. `toWorld` is an object's world
/// matrix, and quads and rectangles are in that object's coordinates.
class Painter {
public:
    /// With no sprite the quads are plain colour.
    virtual void Draw(const Sprite* sprite, const Mat4& toWorld, std::span<const Quad> quads) = 0;
    /// The texture is read when the camera has finished: add to it meanwhile, but overwrite nothing in use.
    virtual void Draw(const std::shared_ptr<Texture>& texture, const Mat4& toWorld, std::span<const Quad> quads) = 0;
    /// The whole of a ModelGroup appears where the first of its meshes is drawn.
    virtual void Draw(const MeshRenderer& mesh) = 0;
    /// Draws each of the group's meshes that is active and enabled, in turn. No other group may lie above it.
    virtual void Draw(const ModelGroup& models) = 0;

    /// Until the matching PopClip, only what lies inside the rectangle is drawn. Rounded corners are smooth, and a
    /// radius of half the size or more gives a circle or a pill. Of nested clips that are rounded or turned, the
    /// innermost clips exactly and the others by their bounds.
    virtual void PushClip(const Mat4& toWorld, const Rect& rect, float cornerRadius = 0) = 0;
    virtual void PopClip() = 0;
    /// Whether any of the rectangle's bounds is on the target and inside the clip.
    virtual bool IsVisible(const Mat4& toWorld, const Rect& rect) const = 0;

    /// Multiplies the alpha of all that follows, models and particles too. It is 1 at the start of each Drawable.
    virtual void SetOpacity(float opacity) = 0;
    /// The target's pixels to one world unit, for choosing the size of glyphs.
    virtual float PixelsPerUnit() const = 0;

protected:
    virtual ~Painter() = default;
};

}  // namespace Vorn
