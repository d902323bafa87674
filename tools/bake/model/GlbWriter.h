#pragma once

#include <memory>

#include "bake/model/Primitives.h"
#include "bake/model/rig/Choreography.h"

namespace tinygltf {
class Model;
}

namespace Vorn::Modelling {

/// Collects a skeleton, a mesh and motions into a binary glTF file, turning centimetres into metres.
class GlbWriter {
public:
    /// The rig's bones become the first nodes. The rig must outlive this.
    explicit GlbWriter(const Rig& rig);
    ~GlbWriter();

    /// `png` is the texture of the primitives that have one.
    void AddMesh(const std::string& name, const std::vector<Primitive>& primitives, const std::string& png,
                 bool twoSided);
    void AddMotion(const std::string& name, const Choreography& motion);
    std::string Finish() const;

private:
    int AddView(const void* data, size_t bytes, int target);
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, int type, int component, int target = 0);
    int AddMaterial(Primitive::Look look, bool twoSided);
    void AddSkin();

    const Rig& _rig;
    std::unique_ptr<tinygltf::Model> _model;
};

}  // namespace Vorn::Modelling
