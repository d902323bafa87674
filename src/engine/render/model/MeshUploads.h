#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/render/model/Mesh.h"

namespace Vorn {

/// The Gpu's copies of the meshes drawn lately: their triangles and the textures of their pictures. Beyond a budget
/// those drawn longest ago are let go, and a mesh that is drawn again is uploaded again, its picture decoded anew. Use
/// it while the Gpu's context is current.
class MeshUploads {
public:
    /// About five dolls in different clothes. What the last few frames drew is kept whatever the budget.
    static constexpr std::size_t DefaultBudget = std::size_t{32} << 20;
    /// Frames that drew meshes, this one among them, whose meshes are kept whatever the budget, since a crowd draws
    /// half of its groups in turn.
    static constexpr std::uint64_t KeptFrames = 3;

    struct Upload {
        Upload(Gpu& gpu, const Mesh& mesh);

        VertexArray triangles;
        std::vector<std::unique_ptr<Texture>> textures;  ///< By section; null where there is no picture.
        std::size_t bytes = 0;
    };

    explicit MeshUploads(Gpu& gpu, std::size_t budgetBytes = DefaultBudget) : _gpu(gpu), _budget(budgetBytes) {}

    /// Uploads the mesh unless it is there. What it gives lasts until EndFrame.
    const Upload& Get(const std::shared_ptr<const Mesh>& mesh);
    /// Lets go of what is over the budget, and of the meshes that have ended.
    void EndFrame();

    /// Of the textures, their mipmaps included, and of the triangles.
    std::size_t Bytes() const;
    bool Holds(const Mesh& mesh) const;

private:
    struct Entry {
        Entry(Gpu& gpu, const std::shared_ptr<const Mesh>& source) : mesh(source), upload(gpu, *source) {}

        std::weak_ptr<const Mesh> mesh;
        Upload upload;
        std::uint64_t lastFrame = 0;
    };

    Gpu& _gpu;
    std::size_t _budget;
    std::uint64_t _frame = 1;
    bool _drawn = false;  // Whether this frame got a mesh.
    std::map<const Mesh*, Entry> _entries;
};

}  // namespace Vorn
