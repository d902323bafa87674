/*
 * Poses the models of a shot, finds the view that frames them, draws them into an offscreen target
 * up to four times as large as asked and scales the result down. Stage does the posing and
 * measuring before the lock is taken, so threads wait for each other only while drawing. The Gpu
 * and its shader are made by the first shot that has something to draw, and are kept for the later
 * ones.
 */
#include "engine/render/model/ModelStudio.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/paint/ToonShader.h"

namespace Vorn {

namespace {

constexpr int LongestSampledSide = 3072;
constexpr int MostSamplesAcross = 4;

/// The models of a shot, posed.
class Stage {
public:
    // The turn about y applies first and the tilt about x after it, so a model tips along the line
    // of sight whichever way it is turned.
    explicit Stage(const ModelStudio::Shot& shot)
        : _shot(shot), _turn(Compose({}, AngleAxis(-shot.tilt, {1, 0, 0}) * AngleAxis(shot.turn, {0, 1, 0}), Vec3(1))) {
        if (shot.skeleton) Add(*shot.skeleton);
        for (const auto& part : shot.parts) Add(*part);
    }

    const MeshLayer& Layer() const { return _layer; }

    /// Exactly around the subjects' vertices; the layer's own bounds are loose.
    Rect SubjectBounds() const {
        // Starts inside out, from the layer's opposite corners, so that the first vertex replaces
        // both. This relies on the layer's bounds holding every vertex.
        Vec2 min(_layer.max);
        Vec2 max(_layer.min);
        for (const MeshLayer::Part& part : _layer.parts) {
            if (!IsSubject(part)) continue;
            for (const Mesh::Vertex& vertex : part.mesh->vertices) {
                const Vec4 position(vertex.position, 1);
                Vec2 point;
                for (int i = 0; i < 4; ++i) {
                    // Each joint takes three rows of a matrix, so joint 2 of a part whose firstRow
                    // is 12 starts at row 18. Only the x and y rows are needed to frame a picture.
                    const Vec4* rows = &_layer.rows[part.firstRow + 3 * vertex.joints[i]];
                    point += vertex.weights[i] * Vec2(glm::dot(rows[0], position), glm::dot(rows[1], position));
                }
                min = glm::min(min, point);
                max = glm::max(max, point);
            }
        }
        // Goes on each side: subjects 2 wide with a margin of 0.06 get 0.12 left and right, 2.24
        // in all.
        const Vec2 margin = (max - min) * _shot.margin;
        return Rect::Between(min - margin, max + margin);
    }

private:
    // Nodes must be listed after their parents, whose matrices are read back by index. Roots hang
    // from the shot's turn.
    void Add(const Model& model) {
        std::vector<Mat4> matrices;
        for (const Model::Node& node : model.nodes) {
            const auto* track = _shot.clip ? _shot.clip->FindTrack(node.name) : nullptr;
            const Pose pose = track ? track->Sample(_shot.clip->Wrap(_shot.time), node.rest) : node.rest;
            matrices.push_back((node.parent < 0 ? _turn : matrices[node.parent]) * pose.Matrix());
            _bones.emplace(node.name, matrices.back());  // The skeleton comes first, so its bones win.
        }
        // A second pass, because a mesh may bend with bones that come later in the list than its
        // own node.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const auto& mesh = model.nodes[i].mesh;
            if (!mesh) continue;
            // Bones are found by name among all models added so far, which is how a part follows
            // the skeleton's pose. A name that none of them has makes at() throw.
            _layer.Add(mesh, Color::White(), matrices[i],
                       [&](int bone) { return mesh->boneNames.empty() ? nullptr : &_bones.at(mesh->boneNames[bone]); });
        }
    }

    bool IsSubject(const MeshLayer::Part& part) const {
        return _shot.subjects.empty() || std::ranges::any_of(_shot.subjects, [&part](const Asset<Model>& model) {
                   return std::ranges::count(model->nodes, part.mesh, &Model::Node::mesh) > 0;
               });
    }

    const ModelStudio::Shot& _shot;
    Mat4 _turn;
    std::map<std::string, Mat4> _bones;
    MeshLayer _layer;
};

/// The smallest view of the picture's shape that holds the frame.
Rect ViewAround(const Rect& frame, Vec2 size) {
    // The axis that needs more units per pixel decides: a frame of 1 by 2 in a square picture
    // gives a view of 2 by 2 about the same centre.
    const Vec2 half = size * std::max(frame.width / size.x, frame.height / size.y) / 2.0F;
    return Rect::Between(frame.Center() - half, frame.Center() + half);
}

}  // namespace

struct ModelStudio::Equipment {
    std::mutex turn;
    std::optional<Gpu> gpu;
    std::optional<ToonShader> shader;
};

ModelStudio::ModelStudio() : _equipment(std::make_unique<Equipment>()) {}

// The context is current on no thread by now, so the Gpu ends first and takes the shader's objects with it.
ModelStudio::~ModelStudio() { _equipment->gpu.reset(); }

Bitmap ModelStudio::Render(const Shot& shot) {
    const Stage stage(shot);
    // Nothing to draw needs no Gpu, so none is made for it.
    if (stage.Layer().rows.empty()) return Bitmap(shot.size);
    const Rect view = ViewAround(shot.frame ? *shot.frame : stage.SubjectBounds(), shot.size);
    // A side of 256 would allow 12 samples and gets 4; one of 1000 gets 3; one above 3072 gets 1,
    // never 0.
    const int samples = std::clamp(LongestSampledSide / std::max({shot.size.x, shot.size.y, 1}), 1, MostSamplesAcross);

    const auto draw = [&] {
        auto& [turn, gpu, shader] = *_equipment;
        const std::scoped_lock lock(turn);
        if (!gpu) shader.emplace(gpu.emplace());
        gpu->Acquire();
        // Releases the context on a throw as well. Its place matters: the target below ends before
        // it, while the context is still held, and the lock above ends after it.
        const std::unique_ptr<Gpu, void (*)(Gpu*)> releaser(&*gpu, [](Gpu* held) { held->Release(); });
        const RenderTarget target(*gpu, shot.size * samples, RenderTarget::Depth::With);
        target.Whole().ClearFramebuffer(Color::Clear());
        shader->Draw(stage.Layer(), view, target.Whole(), ToonShader::Outline::Shell);
        shader->EndFrame();
        return target.Read();
    };
    return draw().Resized(shot.size);
}

}  // namespace Vorn
