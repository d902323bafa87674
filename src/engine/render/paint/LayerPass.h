#pragma once

#include <array>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/paint/HeldPictures.h"
#include "engine/render/paint/LayerPages.h"
#include "engine/render/paint/QuadBatch.h"
#include "engine/render/paint/SolidSpace.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {

class MeshRenderer;
class ModelGroup;

/// Draws each ModelGroup into a rectangle of its own off the screen, which then goes into the picture as one quad. That
/// keeps groups from cutting into each other, lets them be clipped and faded whole, and smooths their edges by
/// supersampling just the pixels that need it, where multisampling the screen would tax every quad.
class LayerPass {
public:
    /// What the models of one view may cost.
    struct Budget {
        float samples = 0;               ///< Supersampling is given up step by step to stay within this.
        float mostSamples = 2;           ///< To a pixel along each axis.
        std::size_t shellTriangles = 0;  ///< More than these get the cheaper outline.
        /// With more than these, about half the groups show the picture that the last frame drew of them.
        std::size_t heldTriangles = std::numeric_limits<std::size_t>::max();
        /// For a picture taken now and then, whose pages may come to several times a live frame's: at the end of its
        /// frame they are freed, but for a first one of the usual size, rather than kept for the frames after it.
        bool freesPages = false;
    };

    LayerPass(Gpu& gpu, QuadBatch& batch, ToonShader& shader)
        : _gpu(gpu),
          _batch(batch),
          _shader(shader),
          _pages{LayerPages(gpu), LayerPages(gpu, false)},
          _passingPages(gpu, false) {}

    /// Before the meshes of a view, which is the part of the world that the viewport shows.
    void BeginView(const Rect& view, Int2 viewportSize);
    /// The first mesh of a group reserves the group's place in the batch, and gives it its clip and opacity.
    void Add(const MeshRenderer& renderer, const Clip& clip, float opacity);
    /// Adds each of the group's meshes that is active and enabled, as the other Add would one by one, unless the group
    /// is to show what the last frame drew of it: then they are not even posed. No group may lie above this one.
    void Add(const ModelGroup& models, const Clip& clip, float opacity);
    /// Settles how the groups will be drawn.
    void Plan(Budget budget);
    /// Takes in the pictures that Flush would show.
    void AddTo(Fingerprint& print) const;
    /// The same for each group in sight, where it goes in the batch.
    void AddTo(std::vector<QuadBatch::StandIn>& standIns) const;
    /// Of the groups in sight, after Plan, whether they are to be drawn or to show a held picture.
    std::size_t Triangles() const;
    /// Draws what the batch holds up to a place, whose quads may show what was drawn on the pages so far.
    using DrawUpTo = std::function<void(std::size_t end)>;
    /// Draws the groups as planned that lie in any of those rectangles of the viewport, and fills their places. Where
    /// the budget frees the pages, a page that is full is first drawn into the picture through `drawUpTo`, and then
    /// drawn on again, so that a large picture needs a page or two however many groups it shows.
    void Flush(std::span<const Rect> only, const DrawUpTo& drawUpTo = {});
    void Forget() { _groups.clear(); }
    void EndFrame();

private:
    /// Moved and never copied. GLM's matrices do not say that they move without throwing, so each frame's list of
    /// groups would else copy every layer in it, with the rows of its bones, each time it grows.
    struct Group {
        Group(const SceneObject& root, std::size_t place, const Clip& clip, float opacity)
            : object(&root), place(place), clip(clip), opacity(opacity) {}
        Group(Group&&) noexcept = default;
        Group& operator=(Group&&) noexcept = default;

        const SceneObject* object;
        std::size_t place;
        Clip clip;
        float opacity;
        MeshLayer layer;
        std::size_t triangles = 0;
        Mat4 matrix;             // Of the group's own object.
        Rect pixels;             // Whole ones; empty when it is out of sight.
        bool cut = false;        // By the clip.
        std::uint64_t look = 0;  // See HeldPictures::Picture.
        std::uint64_t dress = 0;
        const HeldPictures::Picture* held = nullptr;  // Shown in its stead.
        const ModelRoster* roster = nullptr;          // Of the group's ModelGroup, when it has one.
    };

    Group& GroupOf(const SceneObject& object, const Clip& clip, float opacity);
    /// The group of that outermost object, which is new unless it had a mesh before. _space must have begun with it.
    Group& Take(const SceneObject& root, const Clip& clip, float opacity);
    /// The picture from the last frame that the group may show in this one, which is then spared its posing.
    const HeldPictures::Picture* Rest(const Group& group, std::uint64_t dress);
    /// Where the group's own object is, in the viewport's pixels.
    Vec2 Origin(const Group& group) const;
    /// Where the picture goes now that the group has slid on since it was drawn.
    Rect Placed(const Group& group, const HeldPictures::Picture& picture) const;
    /// The pixels of its slot on a page.
    Int2 SlotSize(const Group& group) const;
    void Draw(const Group& group);
    /// A group about to be posed has its bones where its clock says, though it was to show the last frame's picture.
    static void CatchUp(const ModelRoster& roster);
    void Show(const Group& group, const HeldPictures::Picture& picture);

    Gpu& _gpu;
    QuadBatch& _batch;
    ToonShader& _shader;
    std::array<LayerPages, 2> _pages;  // One for each generation of HeldPictures.
    LayerPages _passingPages;          // For a frame whose budget frees them.
    HeldPictures _held;
    SolidSpace _space;
    std::vector<Group> _groups;
    std::size_t _current = 0;  // The group that _space is for.

    Rect _view;
    Int2 _viewportSize;
    Vec2 _pixelsPerUnit;
    std::vector<std::pair<const ModelRoster::Piece*, Color>> _pieces;  // Of a group, with their tints.
    std::size_t _resting = 0;                                          // Of the groups in this view.
    std::size_t _shownThisFrame = 0;
    std::size_t _shownLastFrame = 0;

    // From the plan.
    float _samples = 1;
    ToonShader::Outline _outline = ToonShader::Outline::Shell;
    bool _holding = false;
    bool _freesPages = false;
};

}  // namespace Vorn
