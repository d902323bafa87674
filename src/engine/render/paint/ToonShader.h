#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Texture.h"
#include "engine/render/gpu/VertexArray.h"
#include "engine/render/gpu/Viewport.h"
#include "engine/render/paint/MeshLayer.h"

namespace Vorn {

/// Draws meshes in the game's look: two tones of light, a warm shadow and a darker outline. It keeps each mesh on the
/// Gpu for as long as the mesh lives.
class ToonShader {
public:
    explicit ToonShader(Gpu& gpu) : _gpu(gpu) {}

    /// Clears the viewport's framebuffer, which needs depth, and fills the viewport with that part of the world.
    void Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport);

private:
    struct Uploaded {
        Uploaded(Gpu& gpu, const std::shared_ptr<const Mesh>& source);

        std::weak_ptr<const Mesh> mesh;
        VertexArray triangles;
        std::vector<std::unique_ptr<Texture>> textures;  // By section; may be null.
    };
    struct View {
        Vec3 scale, offset;
        float outline;  // Pixels.
    };

    void DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, const View& view);
    const Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);
    const Program& ProgramFor(const Mesh::Section& section);

    Gpu& _gpu;
    std::map<const Mesh*, Uploaded> _meshes;
    std::map<std::tuple<int, bool, bool>, Program> _programs;
};

}  // namespace Vorn
