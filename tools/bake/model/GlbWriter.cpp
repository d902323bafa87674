/*
 * Builds a binary glTF model in memory from a rig, meshes and motions. The constructor adds the
 * bones as the first nodes, so a bone's index is also its node's index, which the skin and the
 * animations rely on. All data goes into a single buffer through AddView, AddAccessor describes
 * it, and the parts refer to each other by the indices that Push returns. Finish turns the whole
 * into bytes, so it comes after everything else.
 */
#include "bake/model/GlbWriter.h"

#include <algorithm>
#include <sstream>

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

namespace Vorn::Modelling {
namespace {

using glm::vec3;

// Lengths in glTF are metres, so 100 units become 1. Vertices, bone offsets, bind matrices and
// animated positions must all be scaled by it, or the skin would part from its bones.
constexpr float Metres = 0.01f;
constexpr float KeysPerSecond = 24;
constexpr int Float = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int Vertices = TINYGLTF_TARGET_ARRAY_BUFFER;
constexpr const char* Unlit = "KHR_materials_unlit";

// Only the type of convert(from[0]) is used for the result, so an empty list is fine. Elements are
// converted in order, which AddMotion needs for its rotations.
template <class From>
auto Converted(const std::vector<From>& from, const auto& convert) {
    std::vector<decltype(convert(from[0]))> result;
    for (const From& element : from) result.push_back(convert(element));
    return result;
}

template <class Element>
int Push(std::vector<Element>& list, Element element) {
    list.push_back(std::move(element));
    return static_cast<int>(list.size()) - 1;
}

}  // namespace

GlbWriter::GlbWriter(const Rig& rig) : _rig(rig), _model(std::make_unique<tinygltf::Model>()) {
    _model->asset.version = "2.0";
    _model->asset.generator = "velvane-bake";
    _model->defaultScene = Push(_model->scenes, {});
    // A parent has to come before its children in the rig, since its node is looked up as soon as
    // a child is added.
    for (const Rig::Bone& bone : rig.Bones()) {
        const bool isRoot = bone.parent == Rig::NoBone;
        // The node is not in the list yet, so the list's size is the index of this bone.
        const vec3 offset = rig.Offset(_model->nodes.size()) * Metres;
        tinygltf::Node node;
        node.name = bone.name;
        node.translation = {offset.x, offset.y, offset.z};
        const int index = Push(_model->nodes, node);
        (isRoot ? _model->scenes[0].nodes : _model->nodes[bone.parent].children).push_back(index);
    }
}

// Deleting the model needs its complete type, which tiny_gltf.h provides here.
GlbWriter::~GlbWriter() = default;

int GlbWriter::AddView(const void* data, size_t bytes, int target) {
    // Makes the buffer on the first call and changes nothing on later ones.
    _model->buffers.resize(1);
    std::vector<unsigned char>& buffer = _model->buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    buffer.insert(buffer.end(), static_cast<const unsigned char*>(data),
                  static_cast<const unsigned char*>(data) + bytes);
    // Pads to a multiple of 4, since glTF wants floats and 32-bit indices aligned. After 10 bytes
    // the next view starts at 12, while this one's length stays 10.
    buffer.resize((buffer.size() + 3) / 4 * 4);
    return Push(_model->bufferViews, view);
}

// Copies the elements as they lie in memory, so Element must be packed without gaps and match
// `type` and `component`.
template <class Element>
int GlbWriter::AddAccessor(const std::vector<Element>& elements, int type, int component, int target) {
    tinygltf::Accessor accessor;
    accessor.bufferView = AddView(elements.data(), elements.size() * sizeof(Element), target);
    accessor.count = elements.size();
    accessor.type = type;
    accessor.componentType = component;
    return Push(_model->accessors, accessor);
}

int GlbWriter::AddMaterial(Primitive::Look look, bool twoSided) {
    tinygltf::Material material;
    // The default in glTF is 1, which is fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.doubleSided = twoSided && look != Primitive::Look::Clear;
    // Texture 0 is the atlas, which AddMesh adds only after the materials. A look other than Plain
    // therefore needs a PNG.
    if (look != Primitive::Look::Plain) material.pbrMetallicRoughness.baseColorTexture.index = 0;
    if (look == Primitive::Look::Clear) {
        material.alphaMode = "BLEND";
        material.extensions[Unlit] = tinygltf::Value(tinygltf::Value::Object());
        // Assigned, not appended, so several clear primitives still name the extension once.
        _model->extensionsUsed = {Unlit};
    }
    return Push(_model->materials, material);
}

void GlbWriter::AddSkin() {
    tinygltf::Skin skin;
    std::vector<glm::mat4> inverses;
    for (const Rig::Bone& bone : _rig.Bones()) {
        // The nodes of the bones have no rotation or scale at rest, so undoing a bone's place is a
        // plain shift: one at height 50 gets -0.5. Push returns the matrix's index, which equals
        // the bone's node.
        skin.joints.push_back(Push(inverses, glm::translate(glm::mat4(1), -bone.at * Metres)));
    }
    skin.skeleton = 0;
    skin.inverseBindMatrices = AddAccessor(inverses, TINYGLTF_TYPE_MAT4, Float);
    // The last node must be the mesh's, so AddMesh calls this right after adding it.
    _model->nodes.back().skin = Push(_model->skins, skin);
}

void GlbWriter::AddMesh(const std::string& name, const std::vector<Primitive>& primitives, const std::string& png,
                        bool twoSided) {
    tinygltf::Mesh mesh;
    for (const Primitive& primitive : primitives) {
        tinygltf::Primitive& written = mesh.primitives.emplace_back();
        const auto attribute = [&](const char* key, const auto& elements, int type, int component = Float) {
            written.attributes[key] = AddAccessor(elements, type, component, Vertices);
        };
        written.mode = TINYGLTF_MODE_TRIANGLES;
        written.material = AddMaterial(primitive.look, twoSided);
        written.indices = AddAccessor(primitive.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                      TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);

        const auto positions = Converted(primitive.positions, [](vec3 position) { return position * Metres; });
        // Starts from the first vertex, so a primitive must have at least one.
        vec3 low = positions[0], high = low;
        for (const vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        attribute("POSITION", positions, TINYGLTF_TYPE_VEC3);
        // Bounds are required for positions in glTF. They go to the newest accessor, so no other
        // attribute may be added in between.
        _model->accessors.back().minValues = {low.x, low.y, low.z};
        _model->accessors.back().maxValues = {high.x, high.y, high.z};

        attribute("NORMAL", primitive.normals, TINYGLTF_TYPE_VEC3);
        // Vertex colours are linear in glTF, while these come as sRGB. The cap catches rounding
        // above 1.
        const auto linear = [](vec3 colour) { return glm::min(glm::convertSRGBToLinear(colour), 1.0f); };
        attribute("COLOR_0", Converted(primitive.colours, linear), TINYGLTF_TYPE_VEC3);
        if (primitive.look != Primitive::Look::Plain) attribute("TEXCOORD_0", primitive.texture, TINYGLTF_TYPE_VEC2);
        // Skips the rest of the loop body, so attributes that every primitive needs belong above
        // this line.
        if (primitive.weights.empty()) continue;
        // Bone indices are narrowed to bytes, which hold 0 to 255.
        attribute("JOINTS_0", Converted(primitive.weights, [](Rig::Weights each) { return glm::u8vec4(each.bones); }),
                  TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        attribute("WEIGHTS_0", Converted(primitive.weights, [](Rig::Weights each) { return each.weights; }),
                  TINYGLTF_TYPE_VEC4);
    }

    if (!png.empty()) {
        tinygltf::Image image;
        image.mimeType = "image/png";
        // Target 0 leaves the view without one, as an image is neither vertices nor indices.
        image.bufferView = AddView(png.data(), png.size(), 0);
        tinygltf::Sampler clamped;  // An atlas never repeats, and clamping is cheaper.
        clamped.wrapS = clamped.wrapT = TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        tinygltf::Texture texture;
        texture.sampler = Push(_model->samplers, clamped);
        texture.source = Push(_model->images, image);
        _model->textures.push_back(texture);
    }
    tinygltf::Node node;
    node.name = name;
    node.mesh = Push(_model->meshes, mesh);
    // The mesh hangs from the scene and not from a bone; the skin alone makes it follow the rig.
    _model->scenes[0].nodes.push_back(Push(_model->nodes, node));
    if (!_rig.Bones().empty()) AddSkin();
}

void GlbWriter::AddMotion(const std::string& name, const Choreography& motion) {
    // Rounding up keeps keys at most 1/24 of a second apart: 1.5 seconds give 36 spans and 37
    // keys. The motion must last longer than 0, since the phase divides by the spans.
    const int spans = static_cast<int>(std::ceil(motion.Seconds() * KeysPerSecond));
    std::vector<float> times;
    std::vector<std::vector<Choreography::Joint>> poses;
    for (int key = 0; key <= spans; ++key) {
        const float phase = static_cast<float>(key) / static_cast<float>(spans);
        times.push_back(phase * motion.Seconds());
        // The last key repeats the first pose exactly, so that a loop closes without a jump.
        poses.push_back(key == spans ? poses.front() : motion.Pose(phase));
    }
    const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR, Float);
    // Bounds are required for key times too, and players commonly take an animation's length from
    // them.
    _model->accessors[input].minValues = {times.front()};
    _model->accessors[input].maxValues = {times.back()};

    tinygltf::Animation animation;
    animation.name = name;
    const auto addChannel = [&](size_t bone, const char* path, int output) {
        tinygltf::AnimationSampler sampler;
        sampler.input = input;
        sampler.output = output;
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = Push(animation.samplers, sampler);
        channel.target_node = static_cast<int>(bone);
        channel.target_path = path;
    };
    for (size_t bone = 0; bone < _rig.Bones().size(); ++bone) {
        // A quaternion and its negative are the same turn, but blending between opposite signs can
        // go the long way round. Each key is flipped to the side of the one before: after (0, 0,
        // 0, 1), a key with w = -0.9 is negated.
        glm::vec4 last{0, 0, 0, 1};
        const auto rotations = Converted(poses, [&](const auto& pose) {
            const glm::quat turn = glm::normalize(pose[bone].rotation);
            const glm::vec4 next{turn.x, turn.y, turn.z, turn.w};
            return last = glm::dot(last, next) < 0 ? -next : next;
        });
        const auto positions = Converted(poses, [&](const auto& pose) { return pose[bone].position * Metres; });
        const auto scales = Converted(poses, [&](const auto& pose) { return pose[bone].scale; });
        // Whether some key strays from the rest value. If none does, the node's own translation or
        // default scale already says the same, and the channel is left out to save space.
        const auto leaves = [](const auto& keys, auto rest) {
            return std::ranges::any_of(keys, [&](const auto& key) { return glm::distance(key, rest) > 1e-5f; });
        };
        addChannel(bone, "rotation", AddAccessor(rotations, TINYGLTF_TYPE_VEC4, Float));
        if (leaves(positions, _rig.Offset(bone) * Metres))
            addChannel(bone, "translation", AddAccessor(positions, TINYGLTF_TYPE_VEC3, Float));
        if (leaves(scales, vec3(1))) addChannel(bone, "scale", AddAccessor(scales, TINYGLTF_TYPE_VEC3, Float));
    }
    _model->animations.push_back(animation);
}

std::string GlbWriter::Finish() const {
    std::ostringstream bytes;
    // The two flags turn indented JSON off and the binary GLB form on.
    tinygltf::TinyGLTF().WriteGltfSceneToStream(_model.get(), bytes, false, true);
    return bytes.str();
}

}  // namespace Vorn::Modelling
