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
    enum class Lines {
        Even,   ///< A second pass of the same width everywhere, for about two fifths more time.
        Quick,  ///< A darkened rim, which follows the facets of a coarse mesh.
    };

    explicit ToonShader(Gpu& gpu) : _gpu(gpu) {}

    /// Clears the viewport's framebuffer, which needs depth, and fills the viewport with that part of the world.
    void Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport, Lines lines);

private:
    struct Uploaded {
        Uploaded(Gpu& gpu, const std::shared_ptr<const Mesh>& source);

        std::weak_ptr<const Mesh> mesh;
        VertexArray triangles;
        std::vector<std::unique_ptr<Texture>> textures;  // By section; may be null.
    };
    struct View {
        Vec3 scale, offset;
        float outline;  // World units.
        float rim;      // Pixels.
    };
    /// The outline is the far side of each mesh, swollen a little and inked.
    enum class Pass { Solid, Outline, Blended };

    void DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, Pass pass,
                     const View& view);
    const Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);
    const Program& ProgramFor(const Mesh::Section& section, Pass pass);

    Gpu& _gpu;
    std::map<const Mesh*, Uploaded> _meshes;
    std::map<std::tuple<int, bool, bool, bool>, Program> _programs;
};

}  // namespace Vorn
