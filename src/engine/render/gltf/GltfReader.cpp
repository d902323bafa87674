/*
 * Builds a Model or a lone AnimationClip out of a glTF file. ReadModel counts the parents of each
 * node, then AddNode walks down from the roots and appends depth first, so a parent stands in the
 * list before its children. Node poses and animation keys pass through the same GltfFile
 * conversions, which keeps the two in one space. Tracks find their bones by node name, not by
 * index.
 */
#include "engine/render/gltf/GltfReader.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include "engine/render/gltf/GltfFile.h"
#include "engine/render/gltf/GltfMesh.h"

namespace Vorn::GltfReader {

namespace {

// A root has depth 0, so 129 levels pass. The limit bounds the recursion of AddNode, and so its
// use of the stack.
constexpr int MaxNodeDepth = 128;

// Without a full matrix the pose comes from the separate parts, where a missing rotation is the
// identity 0, 0, 0, 1 and a missing scale is 1. A matrix has to be taken apart, since a Pose holds
// no matrix.
Pose PoseOf(const GltfFile& file, const tinygltf::Node& node) {
    if (node.matrix.size() != 16) {
        return {GltfFile::ToEngine(Vec3(file.Vector(node.translation, {}))),
                GltfFile::ToEngineRotation(file.Vector(node.rotation, {0, 0, 0, 1})),
                Vec3(file.Vector(node.scale, Vec4(1)))};
    }
    Mat4 matrix;
    for (int i = 0; i < 4; ++i) {
        // Both glTF and GLM store columns one after another, so column 1 is numbers 4 to 7 and the
        // translation is 12 to 15.
        matrix[i] = file.Vector({node.matrix.begin() + 4 * i, node.matrix.begin() + 4 * (i + 1)}, {});
    }
    matrix = GltfFile::ToEngine(matrix);
    glm::mat3 axes(matrix);
    Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A quaternion cannot hold a mirroring, so it goes into the scale. Columns (-2,0,0), (0,3,0),
    // (0,0,1) have determinant -6: the scale becomes (-2,3,1), and dividing by it leaves a proper
    // rotation.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int i = 0; i < 3; ++i) {
        // An axis flattened to nothing stays as it is, since dividing by its length would fill the
        // rotation with NaN.
        if (scale[i] != 0) axes[i] /= scale[i];
    }
    return {Vec3(matrix[3]), glm::quat_cast(axes), scale};
}

// The index is used unchecked: roots come from ReadModel's own loop, and it has put each child
// index through file.At before.
void AddNode(const GltfFile& file, int index, int parent, int depth, Model& model) {
    if (depth > MaxNodeDepth) file.Fail("the nodes are nested too deeply");
    const tinygltf::Node& source = file.Data().nodes[index];
    Model::Node node{source.name, parent, PoseOf(file, source)};
    if (source.mesh >= 0) node.mesh = std::make_shared<Mesh>(ReadGltfMesh(file, source.mesh, source.skin));
    // The place in model.nodes, which can differ from the index in the file. The children get it
    // as their parent.
    const int added = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    for (const int child : source.children) AddNode(file, child, added, depth + 1, model);
}

AnimationClip::Curve ReadCurve(const GltfFile& file, const tinygltf::AnimationSampler& sampler) {
    AnimationClip::Curve curve{file.Numbers(sampler.input, 1), file.Vectors(sampler.output),
                               sampler.interpolation == "STEP"};
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    // A spline has three values to a key, so 4 keys need 12 values; the other kinds need 4.
    if (curve.values.size() != curve.times.size() * (spline ? 3 : 1) || !std::ranges::is_sorted(curve.times)) {
        file.Fail("an animation's keys do not match their times");
    }
    // Compacting in place works because the read position 3i + 1 is ahead of the write position i:
    // keys 0, 1 and 2 come from 1, 4 and 7.
    if (spline) {
        // Each key stands between its two tangents, which are dropped.
        for (std::size_t i = 0; i < curve.times.size(); ++i) curve.values[i] = curve.values[3 * i + 1];
        curve.values.resize(curve.times.size());
    }
    return curve;
}

AnimationClip FirstClip(const GltfFile& file) {
    if (file.Data().animations.empty()) file.Fail("it has no animation");
    const tinygltf::Animation& animation = file.Data().animations.front();
    AnimationClip clip{animation.name.empty() ? file.Stem() : animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // Skipped before the node is looked up, as morph weights move no bone.
        if (channel.target_path == "weights") continue;
        const std::string& bone = file.At(file.Data().nodes, channel.target_node).name;
        auto track = std::ranges::find(clip.tracks, bone, &AnimationClip::Track::bone);
        // Channels for the same node name share one track, each filling its own curve. A second
        // channel for the same property replaces the first.
        if (track == clip.tracks.end()) track = clip.tracks.insert(track, {bone});

        AnimationClip::Curve curve = ReadCurve(file, file.At(animation.samplers, channel.sampler));
        clip.seconds = std::max(clip.seconds, curve.times.back());
        if (channel.target_path == "translation") {
            for (Vec4& value : curve.values) value = Vec4(GltfFile::ToEngine(Vec3(value)), 0);
            track->position = std::move(curve);
        } else if (channel.target_path == "rotation") {
            Vec4 previous;
            for (Vec4& value : curve.values) {
                const Quat turn = GltfFile::ToEngineRotation(value);
                value = {turn.x, turn.y, turn.z, turn.w};
                if (glm::dot(value, previous) < 0) value = -value;  // So that blending takes the short way round.
                previous = value;
            }
            track->rotation = std::move(curve);
        } else if (channel.target_path == "scale") {
            track->scale = std::move(curve);
        }
    }
    return clip;
}

}  // namespace

Model ReadModel(const AssetFile& asset) {
    const GltfFile file(asset);
    const auto& nodes = file.Data().nodes;
    std::vector<int> parentCounts(nodes.size());
    for (const tinygltf::Node& node : nodes) {
        for (const int child : node.children) {
            // A child listed twice by the same node is caught here too. The index is checked by
            // At, which lets the next line go without.
            if (file.At(parentCounts, child) > 0) file.Fail("a node has two parents");
            ++parentCounts[child];
        }
    }

    Model model{file.Stem()};
    // Nodes hold GLM's vectors, which do not say that they move without throwing, so a growing list would copy them.
    model.nodes.reserve(nodes.size());
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (parentCounts[i] == 0) AddNode(file, i, -1, 0, model);
    }
    // With one parent at most, a node is added at most once, and one in a ring is never reached.
    // If 0 and 1 are each other's child, neither is a root, and 0 of 2 nodes are added.
    if (model.nodes.size() != nodes.size()) file.Fail("a node is its own ancestor");
    // A model may do without a clip, whereas ReadClip fails when there is none.
    if (!file.Data().animations.empty()) model.clip = std::make_shared<AnimationClip>(FirstClip(file));
    return model;
}

AnimationClip ReadClip(const AssetFile& file) { return FirstClip(GltfFile(file)); }

}  // namespace Vorn::GltfReader
