/*
 * Turns one glTF mesh, with a skin if it has one, into a single Mesh in the engine's coordinates.
 * The reader takes in the skin first, because binding vertices needs its bones and matrices. Then
 * each primitive appends its vertices and indices to the shared lists and adds a section that says
 * which indices are its own. Joints are collected along the way, only for bones that move some
 * vertex, and Finish gives each the bounds of its vertices.
 */
#include "engine/render/gltf/GltfMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/gltf/GltfFile.h"

namespace Vorn {

namespace {

// Encodes linear red, green and blue as sRGB and leaves alpha linear. Up to 0.0031308 the curve is
// a straight line; above it a linear 0.5 becomes about 0.735.
Vec4 ToSrgb(Vec4 color) {
    color = glm::clamp(color, 0.0F, 1.0F);
    for (int i = 0; i < 3; ++i) {
        color[i] = color[i] <= 0.0031308F ? color[i] * 12.92F : 1.055F * std::pow(color[i], 1 / 2.4F) - 0.055F;
    }
    return color;
}

// Serves for one mesh: Finish moves the result out, so nothing may be added afterwards. It refers
// to the file without owning it, so the file must outlive it.
class MeshReader {
public:
    MeshReader(const GltfFile& file, int skin) : _file(file), _data(file.Data()) {
        if (skin >= 0) ReadSkin(file.At(_data.skins, skin));
    }

    void Add(const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) _file.Fail("only triangles can be drawn");
        // Stands in when a primitive names no material. `material` may refer to it, so it has to
        // live until the end of the function.
        const tinygltf::Material plain;
        const auto& material = primitive.material < 0 ? plain : _file.At(_data.materials, primitive.material);
        Mesh::Section section = ReadMaterial(material);
        // Taken before the vertices are appended, since a primitive's indices count from its own
        // first vertex.
        const std::size_t first = _mesh.vertices.size();
        ReadVertices(primitive, _file.Vector(material.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        ReadIndices(primitive, first, section);
        _mesh.sections.push_back(std::move(section));
    }

    Mesh Finish() {
        for (std::size_t i = 0; i < _boxes.size(); ++i) {
            // From the corners to a centre and half sizes: a box from 1 to 5 along an axis has
            // centre 3 and extent 2.
            _mesh.joints[i].center = (_boxes[i].min + _boxes[i].max) / 2.0F;
            _mesh.joints[i].extent = (_boxes[i].max - _boxes[i].min) / 2.0F;
        }
        return std::move(_mesh);
    }

private:
    struct Box {
        Vec3 min, max;
    };

    void ReadSkin(const tinygltf::Skin& skin) {
        if (skin.joints.empty()) _file.Fail("a skin has no joints");
        // A bone's number is its place in this list, not its node's index, and vertices refer to
        // bones by that number.
        for (const int node : skin.joints) _mesh.boneNames.push_back(_file.At(_data.nodes, node).name);
        _mesh.rootBoneName = skin.skeleton < 0 ? _mesh.boneNames.front() : _file.At(_data.nodes, skin.skeleton).name;
        _inverseBinds.resize(skin.joints.size());
        if (skin.inverseBindMatrices < 0) return;
        const std::vector<float> numbers = _file.Numbers(skin.inverseBindMatrices, 16);
        // Spare matrices are ignored, but each bone must have one.
        if (numbers.size() < 16 * _inverseBinds.size()) _file.Fail("a skin lacks bind matrices");
        for (std::size_t i = 0; i < _inverseBinds.size(); ++i) {
            _inverseBinds[i] = GltfFile::ToEngine(glm::make_mat4(&numbers[16 * i]));
        }
    }

    Mesh::Section ReadMaterial(const tinygltf::Material& material) {
        // Any alpha mode other than OPAQUE counts as blended, so MASK does too.
        Mesh::Section section{.blended = material.alphaMode != "OPAQUE",
                              .unlit = material.extensions.contains("KHR_materials_unlit"),
                              .doubleSided = material.doubleSided};
        const int index = material.pbrMetallicRoughness.baseColorTexture.index;
        if (index < 0) return section;
        const tinygltf::Texture& texture = _file.At(_data.textures, index);
        // A reference into the map, so that the picture made below is also remembered. Sections of
        // this mesh that use the same image then share one picture.
        auto& picture = _pictures[texture.source];
        if (!picture) picture = _file.Picture(texture.source);
        section.picture = picture;
        // A texture without a sampler repeats, as glTF has it by default. Only wrapS is consulted,
        // and mirrored repeating counts as repeating.
        section.repeats = texture.sampler < 0 ||
                          _file.At(_data.samplers, texture.sampler).wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        return section;
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Vec4 factor) {
        if (!primitive.attributes.contains("POSITION")) _file.Fail("a mesh has no positions");
        const std::vector<Vec4> positions = _file.Vectors(primitive.attributes.at("POSITION"));
        // `fill` serves twice: whole for each vertex when the attribute is absent, and in part
        // when its elements are short, so a colour of three numbers gets an alpha of 1.
        const auto attribute = [&](const char* name, Vec4 fill) {
            const auto found = primitive.attributes.find(name);
            if (found == primitive.attributes.end()) return std::vector(positions.size(), fill);
            std::vector<Vec4> values = _file.Vectors(found->second, fill);
            if (values.size() != positions.size()) _file.Fail("a mesh's attributes differ in length");
            return values;
        };
        const auto normals = attribute("NORMAL", {0, 0, 1, 0});
        const auto uvs = attribute("TEXCOORD_0", {});
        const auto colors = attribute("COLOR_0", Vec4(1));
        const auto bones = attribute("JOINTS_0", {});
        const auto weights = attribute("WEIGHTS_0", {1, 0, 0, 0});

        for (std::size_t i = 0; i < positions.size(); ++i) {
            // The vertex colour and the material's factor are multiplied while still linear;
            // encoding them first would give another colour.
            Mesh::Vertex vertex{GltfFile::ToEngine(Vec3(positions[i])), GltfFile::ToEngine(Vec3(normals[i])),
                                Vec2(uvs[i]), ToSrgb(colors[i] * factor)};
            // Without a skin the file's joints and weights are ignored, and each vertex hangs
            // wholly on bone 0, whose matrix is the identity.
            _mesh.boneNames.empty() ? Bind(vertex, {}, {1, 0, 0, 0}) : Bind(vertex, bones[i], weights[i]);
            _mesh.vertices.push_back(vertex);
        }
    }

    // Stores the influences from strongest to weakest, scaled to add up to 1. Weights of (0.2, 0,
    // 0.6, 0) total 0.8, so slot 2 comes first with 0.75 and slot 0 second with 0.25.
    void Bind(Mesh::Vertex& vertex, Vec4 bones, Vec4 weights) {
        std::array order{0, 1, 2, 3};
        std::ranges::sort(order, [&weights](int a, int b) { return weights[a] > weights[b]; });
        weights = glm::clamp(weights, 0.0F, 1.0F);
        const float total = weights.x + weights.y + weights.z + weights.w;
        if (total <= 0) _file.Fail("a vertex has no weight");
        int count = 0;
        for (const int slot : order) {
            // The order is falling, so nothing after this slot counts either. Its bone goes
            // unchecked and makes no joint.
            if (weights[slot] <= 0) break;
            if (bones[slot] < 0 || bones[slot] >= static_cast<float>(_inverseBinds.size())) {
                _file.Fail("a vertex names a joint that its skin lacks");
            }
            vertex.joints[count] = JointOf(static_cast<int>(bones[slot]), vertex.position);
            vertex.weights[count++] = weights[slot] / total;
        }
    }

    /// The joint of a bone, whose box grows to hold the position.
    std::uint8_t JointOf(int bone, Vec3 position) {
        // Joints are numbered in the order in which vertices first use their bones, so a vertex
        // stores a place in this list rather than the bone's number.
        const auto joint = std::ranges::find(_mesh.joints, bone, &Mesh::Joint::bone) - _mesh.joints.begin();
        if (joint == std::ssize(_mesh.joints)) {
            if (joint == Mesh::MaxJoints) _file.Fail("a mesh has too many joints");
            _mesh.joints.push_back({bone, _inverseBinds[bone]});
            // Grows together with the joints, as both lists are reached by the same number.
            // Starting at the position itself keeps the origin out of the box.
            _boxes.push_back({position, position});
        }
        Box& box = _boxes[joint];
        box = {glm::min(box.min, position), glm::max(box.max, position)};
        return static_cast<std::uint8_t>(joint);
    }

    void ReadIndices(const tinygltf::Primitive& primitive, std::size_t firstVertex, Mesh::Section& section) {
        const std::size_t vertexCount = _mesh.vertices.size() - firstVertex;
        std::vector<float> indices(vertexCount);
        if (primitive.indices < 0) {
            // Without indices the vertices are taken in order, 0, 1, 2 and on.
            std::iota(indices.begin(), indices.end(), 0.0F);
        } else {
            indices = _file.Numbers(primitive.indices, 1);
        }
        // The section starts where the indices of earlier primitives end, so this must be read
        // before any are appended.
        section.firstIndex = static_cast<int>(_mesh.indices.size());
        section.indexCount = static_cast<int>(indices.size());
        for (const float index : indices) {
            if (index < 0 || index >= static_cast<float>(vertexCount)) _file.Fail("a triangle names a missing vertex");
            // Shifted from the primitive's own count to the mesh's: after a first primitive of 24
            // vertices, index 3 of the second becomes 27.
            _mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(index));
        }
    }

    const GltfFile& _file;
    const tinygltf::Model& _data;
    Mesh _mesh;
    // Holds one identity until a skin is read, for the meshes that have none.
    std::vector<Mat4> _inverseBinds{1, Mat4(1)};  // By bone.
    std::vector<Box> _boxes;                      // By joint.
    std::map<int, std::shared_ptr<const MeshPicture>> _pictures;
};

}  // namespace

// A negative `skin` means none, whereas a negative `mesh` fails as out of range.
Mesh ReadGltfMesh(const GltfFile& file, int mesh, int skin) {
    MeshReader reader(file, skin);
    for (const tinygltf::Primitive& primitive : file.At(file.Data().meshes, mesh).primitives) reader.Add(primitive);
    return reader.Finish();
}

}  // namespace Vorn
