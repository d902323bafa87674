/*
 * Collects the meshes of a view into groups, settles sampling and outline for all of them at once,
 * then draws each group on a page and fills its place in the batch with a quad. The order is
 * BeginView, the Adds, Plan, the queries, Flush, which empties the list, and at last EndFrame. In
 * a heavy frame about half of the groups show their picture from the last frame instead: Rest
 * picks them before posing where it can, and Plan fills up the number. Both count in _resting and
 * point into _held, whose pictures stay put until EndFrame.
 */
#include "engine/render/paint/LayerPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameJournal.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/model/Animation.h"
#include "engine/render/model/MeshRenderer.h"
#include "engine/render/model/ModelGroup.h"

namespace Vorn {

namespace {

/// Samples to a pixel along each axis.
float SamplesFor(float pixels, float budget) {
    // With a budget of 400, up to 100 pixels get 2 samples and up to 177 get 1.5; from there to
    // 1600 they get 1, and 6400 pixels get the root of 1600 / 6400, which is 0.5.
    for (const float samples : {2.0F, 1.5F}) {
        if (pixels * samples * samples <= budget) return samples;
    }
    // A crowd of giants gets blurred before it takes all the memory.
    return pixels <= 4 * budget ? 1 : std::sqrt(4 * budget / pixels);
}

// Add and Plan both build the dress through this and need the same order of meshes, because Rest
// compares Add's value with one that Plan worked out a frame before.
void AddDress(Fingerprint& print, const Mesh* mesh, Color tint) {
    print.Add(mesh);
    print.Add(tint);
}

const SceneObject& OutermostGroup(const SceneObject& object) {
    const SceneObject* group = &object;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<ModelGroup>()) group = above;
    }
    return *group;
}

}  // namespace

void LayerPass::BeginView(const Rect& view, Int2 viewportSize) {
    _view = view;
    _viewportSize = viewportSize;
    _pixelsPerUnit = Vec2(viewportSize) / view.Size();
    _resting = 0;
}

void LayerPass::Add(const MeshRenderer& renderer, const Clip& clip, float opacity) {
    const Color tint = renderer.Tint();
    if (!renderer.GetMesh() || tint.a <= 0) return;
    Group& group = GroupOf(renderer.Object(), clip, opacity);
    group.triangles += renderer.GetMesh()->indices.size() / 3;
    group.layer.Add(renderer.GetMesh(), tint, _space.MatrixOf(renderer.Object()), [&](int index) {
        const SceneObject* bone = renderer.Bone(index);
        return bone ? &_space.MatrixOf(*bone) : nullptr;
    });
}

void LayerPass::Add(const ModelGroup& models, const Clip& clip, float opacity) {
    const ModelRoster& roster = models.Roster();
    _pieces.clear();
    Fingerprint dress;
    std::size_t triangles = 0;
    for (const ModelRoster::Piece& piece : roster.Pieces()) {
        const MeshRenderer& renderer = *piece.renderer;
        if (!renderer.IsActiveAndEnabled()) continue;
        const Color tint = renderer.Tint();
        if (!renderer.GetMesh() || tint.a <= 0) continue;
        _pieces.emplace_back(&piece, tint);
        AddDress(dress, renderer.GetMesh().get(), tint);
        triangles += renderer.GetMesh()->indices.size() / 3;
    }
    if (_pieces.empty()) return;
    _space.Begin(roster);
    Group& group = Take(models.Object(), clip, opacity);
    // Counted even when the group then rests. Otherwise the total in Plan would fall as soon as
    // groups rested, and holding could switch off and on.
    group.triangles += triangles;
    group.roster = &roster;
    if (group.layer.parts.empty()) {
        group.held = Rest(group, dress.Value());
        // The layer stays empty, so Plan has to take the group's pixels from the picture.
        if (group.held) return;
        CatchUp(roster);
    }
    for (const auto& [piece, tint] : _pieces) {
        const MeshRenderer& renderer = *piece->renderer;
        group.layer.Add(renderer.GetMesh(), tint, _space.MatrixAt(piece->object), [&](int index) -> const Mat4* {
            const int bone = roster.BoneAt(*piece, index);
            if (bone >= 0) return &_space.MatrixAt(bone);
            const SceneObject* asked = bone == ModelRoster::Ask ? renderer.Bone(index) : nullptr;
            return asked ? &_space.MatrixOf(*asked) : nullptr;
        });
    }
}

LayerPass::Group& LayerPass::GroupOf(const SceneObject& object, const Clip& clip, float opacity) {
    // A group's meshes nearly always come one after another.
    if (_current < _groups.size() && object.IsWithin(*_groups[_current].object) &&
        _groups[_current].object->GetComponent<ModelGroup>()) {
        return _groups[_current];
    }
    // A mesh below another mesh with no ModelGroup above them comes here too, and becomes a group
    // of its own rather than joining its parent's.
    const SceneObject& root = OutermostGroup(object);
    const auto* models = root.GetComponent<ModelGroup>();
    if (models) CatchUp(models->Roster());
    // Take reads the root's matrix through _space, so this has to come first.
    _space.Begin(root);
    Group& group = Take(root, clip, opacity);
    if (models) group.roster = &models->Roster();
    return group;
}

LayerPass::Group& LayerPass::Take(const SceneObject& root, const Clip& clip, float opacity) {
    // For a new root the search gives the size of the list, which is the index that the added
    // group then gets.
    _current = std::ranges::find(_groups, &root, &Group::object) - _groups.begin();
    if (_current == _groups.size()) {
        _groups.emplace_back(root, _batch.Reserve(), clip, opacity);
        _groups.back().matrix = _space.MatrixOf(root);
    }
    return _groups[_current];
}

void LayerPass::Plan(Budget budget) {
    float area = 0;
    std::size_t triangles = 0;
    std::size_t shown = 0;
    for (Group& group : _groups) {
        triangles += group.triangles;
        if (group.held) {
            const Rect pixels = Placed(group, *group.held);
            if (!group.clip.Touches(pixels.Min(), pixels.Max())) continue;
            group.pixels = pixels;
            area += pixels.width * pixels.height;
            ++shown;
            continue;
        }
        const float line = group.layer.Outline();
        const Vec2 low = (Vec2(group.layer.min) - line - _view.Min()) * _pixelsPerUnit;
        const Vec2 high = (Vec2(group.layer.max) + line - _view.Min()) * _pixelsPerUnit;
        // Written as a negation so that bounds that are not numbers are skipped along with empty
        // ones. A skipped group keeps empty pixels, by which later steps know that it is out of
        // sight.
        if (!(low.x < high.x && low.y < high.y && group.clip.Touches(low, high))) continue;
        // Whole pixels with one to spare on each side: 10.3 to 20.2 becomes 9 to 22.
        const Rect whole = Rect::Between(glm::floor(low) - 1.0F, glm::ceil(high) + 1.0F);
        group.pixels =
            Rect::Between(glm::max(whole.Min(), Vec2(group.clip.min)), glm::min(whole.Max(), Vec2(group.clip.max)));
        group.cut = group.pixels != whole;
        area += group.pixels.width * group.pixels.height;
        ++shown;
        // The dress leaves out the pose, so that a picture can be found for a group whose limbs
        // have moved since; the look adds the rows and bounds.
        Fingerprint dress;
        Fingerprint look;
        for (const MeshLayer::Part& part : group.layer.parts) {
            AddDress(dress, part.mesh.get(), part.tint);
            look.Add(part.firstRow);
            look.Add(part.mirrored);
        }
        look.Add(dress.Value());
        look.AddAll(std::span<const Vec4>(group.layer.rows));
        look.Add(group.layer.min);
        look.Add(group.layer.max);
        look.Add(group.layer.metre);
        group.dress = dress.Value();
        group.look = look.Value();
    }

    // A texture limit of 8192 and a longer side of 2400 allow 3 samples, so a group that fills the
    // viewport still fits in a texture.
    const int most = _gpu.MaxTextureSize() / std::max(_viewportSize.x, _viewportSize.y);
    _samples = std::min({SamplesFor(area, budget.samples), budget.mostSamples, static_cast<float>(std::max(most, 1))});
    _outline = triangles <= budget.shellTriangles ? ToonShader::Outline::Shell : ToonShader::Outline::Rim;
    _holding = triangles > budget.heldTriangles;
    _freesPages = budget.freesPages;
    if (!_holding) return;
    // Those that the last frame drew go without this time, but no more than half, so that the two halves take turns.
    for (Group& group : _groups) {
        if (_resting >= shown / 2) break;
        if (group.pixels.width <= 0 || group.held) continue;
        group.held = _held.Find(*group.object, group.dress, group.matrix, _pixelsPerUnit);
        if (group.held) ++_resting;
    }
}

void LayerPass::AddTo(Fingerprint& print) const {
    for (const Group& group : _groups) {
        print.Add(group.object);
        print.Add(group.place);
        group.clip.AddTo(print);
        print.Add(group.opacity);
        print.Add(group.pixels);
        // The picture's look and not the group's own, which is zero if it rested before posing,
        // and else tells of a pose that is not shown.
        print.Add(group.held ? group.held->look : group.look);
        print.Add(group.held ? Origin(group) - group.held->origin : Vec2());
    }
}

void LayerPass::AddTo(std::vector<QuadBatch::StandIn>& standIns) const {
    for (const Group& group : _groups) {
        if (group.pixels.width <= 0) continue;
        Fingerprint print;
        group.clip.AddTo(print);
        print.Add(group.opacity);
        print.Add(group.pixels);
        print.Add(group.held ? group.held->look : group.look);
        print.Add(group.held ? Origin(group) - group.held->origin : Vec2());
        print.Add(_samples);
        print.Add(_outline);
        standIns.push_back({group.place, group.pixels.Min(), group.pixels.Max(), print.Value()});
    }
}

std::size_t LayerPass::Triangles() const {
    std::size_t triangles = 0;
    for (const Group& group : _groups) {
        if (group.pixels.width > 0) triangles += group.triangles;
    }
    return triangles;
}

void LayerPass::Flush(std::span<const Rect> only, const DrawUpTo& drawUpTo) {
    const FrameJournal::Note note("draw models");
    std::size_t drawnEnd = 0;  // Past the place of the last group drawn on the pages in use.
    for (const Group& group : std::exchange(_groups, {})) {
        if (group.pixels.width <= 0) continue;
        // Counted before the test against the rectangles, so that the next frame's share of
        // resting groups goes by all in sight and not by what was redrawn.
        ++_shownThisFrame;
        if (std::ranges::none_of(only, [&](const Rect& rect) { return rect.Overlaps(group.pixels); })) continue;
        if (group.held) {
            // Not put back in _held, so the next frame finds no picture and has to draw the group:
            // this is what makes the halves take turns.
            Show(group, *group.held);
            continue;
        }
        if (_freesPages && drawUpTo && drawnEnd > 0 && _passingPages.WouldTurn(SlotSize(group))) {
            // The quads on the full page have to reach the picture before Reuse lets new groups
            // draw over their pixels. After a group at place 6, that means everything before place
            // 7.
            drawUpTo(drawnEnd);
            _passingPages.Reuse();
        }
        Draw(group);
        drawnEnd = group.place + 1;
    }
}

void LayerPass::EndFrame() {
    if (std::exchange(_freesPages, false)) _passingPages.Shrink();
    // Read first, since _held.EndFrame turns the generation when pictures were held. The next
    // frame then draws into the other set and leaves this one's pictures alone.
    const int written = _held.Generation();
    _pages[written].EndFrame();
    _held.EndFrame();
    _shownLastFrame = std::exchange(_shownThisFrame, 0);
    // Without a crowd the other pages are spare, and go in time.
    if (_held.Generation() == written) _pages[1 - written].EndFrame();
}

const HeldPictures::Picture* LayerPass::Rest(const Group& group, std::uint64_t dress) {
    // Half of those that the last frame showed, as the plan would choose them, but before any is posed.
    if (_resting >= _shownLastFrame / 2) return nullptr;
    const HeldPictures::Picture* picture = _held.Find(*group.object, dress, group.matrix, _pixelsPerUnit);
    if (picture) ++_resting;
    return picture;
}

Vec2 LayerPass::Origin(const Group& group) const { return (Vec2(group.matrix[3]) - _view.Min()) * _pixelsPerUnit; }

// Rounded up: 101 pixels at 1.5 samples need 151.5, so the slot is 152 wide.
Int2 LayerPass::SlotSize(const Group& group) const { return glm::ceil(group.pixels.Size() * _samples); }

void LayerPass::Draw(const Group& group) {
    const Int2 size = SlotSize(group);
    LayerPages& pages = _freesPages ? _passingPages : _pages[_held.Generation()];
    const auto [page, viewport] = pages.Take(size);
    const Vec2 corner = _view.Min() + group.pixels.Min() / _pixelsPerUnit;
    // The part of the world drawn follows the rounded slot and not the pixels, 152 / 1.5 or about
    // 101.3 of them, which keeps the scale exact.
    _shader.Draw(group.layer, Rect::Between(corner, corner + Vec2(size) / _samples / _pixelsPerUnit), viewport,
                 _outline);

    page.GetTexture()->SetFiltered(_samples != 1);
    const Vec2 low = Vec2(viewport.corner) / Vec2(page.Size());
    // Taken without the rounding, 151.5 in that example, so the strip beyond the group's pixels is
    // not shown.
    const Vec2 high = low + group.pixels.Size() * _samples / Vec2(page.Size());
    const HeldPictures::Picture picture{.look = group.look,
                                        .dress = group.dress,
                                        .place = group.matrix,
                                        .origin = Origin(group),
                                        .pixelsPerUnit = _pixelsPerUnit,
                                        .pixels = group.pixels,
                                        .texture = page.GetTexture(),
                                        .uvLow = low,
                                        .uvHigh = high};
    Show(group, picture);
    // What the clip cut off could come into sight before the next drawing.
    if (!_holding || group.cut) return;
    // The held copy shares ownership of the texture, which so outlasts its page if that is freed.
    _held.Hold(*group.object, picture);
    // Its turn to rest comes next, when a pose would go to waste; should it be drawn all the same, it catches up.
    if (!group.roster) return;
    for (Animation* animation : group.roster->Animations()) {
        if (animation->IsActiveAndEnabled()) animation->DeferPose();
    }
}

void LayerPass::CatchUp(const ModelRoster& roster) {
    for (Animation* animation : roster.Animations()) animation->CatchUp();
}

Rect LayerPass::Placed(const Group& group, const HeldPictures::Picture& picture) const {
    const Vec2 moved = Origin(group) - picture.origin;
    return Rect::Between(picture.pixels.Min() + moved, picture.pixels.Max() + moved);
}

void LayerPass::Show(const Group& group, const HeldPictures::Picture& picture) {
    const Rect pixels = Placed(group, picture);
    // The opacity is this frame's and fades the finished picture as a whole, so a held picture can
    // fade without being redrawn, and overlapping meshes do not show through each other.
    const Color fade = Color::White().WithAlpha(group.opacity);
    _batch.Fill(group.place,
                Quad::Of(pixels, fade, {picture.uvLow.x, picture.uvHigh.y}, {picture.uvHigh.x, picture.uvLow.y}),
                {picture.texture, group.clip});
}

}  // namespace Vorn
