/*
 * Turns a portrait into a rendered bitmap or into a list of posed triangles. Both routes fetch
 * models by name through one cache and find the motion's clip by the same rule. The bitmap comes
 * from the studio, which receives the skeleton and the worn parts together. The triangles are
 * skinned here on the CPU instead, and leave out the portrait's turn, tilt, frame and figurine.
 */
#include "bake/studio/Photographer.h"

#include "bake/studio/Figurine.h"
#include "engine/assets/AssetFile.h"

namespace Vorn {

const Asset<Model>& Photographer::Load(const std::string& model) {
    // Indexing adds an empty asset for a new name, which is then decoded; if decoding throws, the
    // entry stays empty and the next call tries again. Entries are not erased and a map does not
    // move them, so Pose can hold on to a clip while it loads more models.
    Asset<Model>& loaded = _models[model];
    if (!loaded) loaded = Model::Decode(AssetFile(FileOf(model)));
    return loaded;
}

Bitmap Photographer::Take(const Portrait& portrait) {
    ModelStudio::Shot shot{.skeleton = Load(portrait.model),
                           .clip = ClipOf(portrait),
                           .time = portrait.time,
                           .turn = portrait.turn,
                           .tilt = portrait.tilt,
                           .size = portrait.size,
                           .frame = portrait.frame};
    for (const Wardrobe::Part& part : portrait.worn) shot.parts.push_back(Load(part.model));
    // Opened on the first render, so a caller that only poses models or counts triangles does
    // without a studio.
    if (!_studio) _studio.emplace();
    Bitmap picture = _studio->Render(shot);
    return portrait.figurine ? Figurine(picture, *portrait.figurine) : picture;
}

std::vector<PosedModel> Photographer::Pose(const Portrait& portrait) {
    const Asset<AnimationClip>& clip = ClipOf(portrait);
    const Mat4 centimetres = Compose({}, Quat(1, 0, 0, 0), Vec3(100));
    std::map<std::string, Mat4> bones;
    std::vector<PosedModel> posed;
    const auto add = [&](const std::string& name) {
        const Model& model = *Load(name);
        std::vector<Mat4> matrices;
        for (const Model::Node& node : model.nodes) {
            const auto* track = clip ? clip->FindTrack(node.name) : nullptr;
            const Vorn::Pose pose = track ? track->Sample(clip->Wrap(portrait.time), node.rest) : node.rest;
            // Needs each parent to come before its children in `nodes`. Roots take the scale of
            // 100 and children inherit it, so a joint 1.5 m up ends at 150.
            matrices.push_back((node.parent < 0 ? centimetres : matrices[node.parent]) * pose.Matrix());
            bones.emplace(node.name, matrices.back());  // The skeleton comes first, so its bones win.
        }
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const Mesh* mesh = model.nodes[i].mesh.get();
            if (!mesh || mesh->indices.empty()) continue;
            PosedModel& result = posed.emplace_back(PosedModel{.name = name});
            std::vector<Mat4> joints;
            for (const Mesh::Joint& joint : mesh->joints) {
                // A mesh without bone names is not skinned: it moves as one piece with its node.
                const bool isRigid = mesh->boneNames.empty();
                result.bones.push_back(isRigid ? model.nodes[i].name : mesh->boneNames[joint.bone]);
                // The inverse bind matrix takes a vertex into the bone's space, and the bone's
                // posed matrix brings it out again. `at` throws if neither the skeleton nor a
                // model added so far has that bone.
                joints.push_back(isRigid ? matrices[i] : bones.at(mesh->boneNames[joint.bone]) * joint.inverseBind);
            }
            const auto place = [&](const Mesh::Vertex& vertex) {
                const Vec4 position(vertex.position, 1);
                Vec4 placed(0);
                // A blend by weight: 0.75 of a joint that puts the vertex at height 100 and 0.25
                // of one that puts it at 120 give 105.
                for (int k = 0; k < 4; ++k) placed += vertex.weights[k] * (joints[vertex.joints[k]] * position);
                return Vec3(placed);
            };
            for (size_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
                const Mesh::Vertex* corners[3];
                for (int k = 0; k < 3; ++k) corners[k] = &mesh->vertices[mesh->indices[first + k]];
                // The joint index also fits `bones`, which was filled in the order of the mesh's
                // joints.
                result.triangles.push_back(
                    {{place(*corners[0]), place(*corners[1]), place(*corners[2])}, corners[0]->joints[0]});
            }
        }
    };
    add(portrait.model);
    for (const Wardrobe::Part& part : portrait.worn) add(part.model);
    return posed;
}

size_t Photographer::CountTriangles(const std::string& model) {
    size_t triangles = 0;
    for (const Model::Node& node : Load(model)->nodes) {
        if (node.mesh) triangles += node.mesh->indices.size() / 3;
    }
    return triangles;
}

}  // namespace Vorn
