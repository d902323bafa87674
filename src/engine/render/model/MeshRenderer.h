#pragma once

#include <memory>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/model/Mesh.h"

namespace Vorn {

/// Draws a mesh in the toon look, as part of its ModelGroup.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh.shared; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh.shared = std::move(mesh); }

    /// The object that moves the mesh's bone of that index; null when the vertices move with this object.
    virtual const SceneObject* Bone(int /*index*/) const { return nullptr; }

    /// Final, since a ModelGroup hands its meshes to the painter without asking them.
    void Draw(Painter& painter) final;

    /// A field that clones copy and data cannot give.
    struct MeshField {
        std::shared_ptr<const Mesh> shared;
    };

private:
    MeshField _mesh;
};

template <>
struct Codec<MeshRenderer::MeshField> {
    static void Read(const Value& value, MeshRenderer::MeshField&, const ReadContext&) {
        value.Fail("a mesh comes from a ModelInstance");
    }
    static Value Write(const MeshRenderer::MeshField&) { return {}; }
};

}  // namespace Vorn
