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
    enum class Outline {
        Shell,  ///< An even line: the back of each mesh, drawn again a little larger.
        Rim,    ///< Darkens what turns away from the viewer. It is less even, and needs no second drawing.
    };

    explicit ToonShader(Gpu& gpu) : _gpu(gpu) {}

    /// Draws that part of the world into the viewport, which needs a cleared depth buffer.
    void Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport, Outline outline);

private:
    struct Uploaded {
        Uploaded(Gpu& gpu, const std::shared_ptr<const Mesh>& source);

        std::weak_ptr<const Mesh> mesh;
        VertexArray triangles;
        std::vector<std::unique_ptr<Texture>> textures;  // By section; may be null.
    };
    struct View {
        Vec3 scale, offset;
        float pixelsPerUnit;
    };
    enum class Ink { None, Rim, Shell };

    void DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, Ink ink, const View& view);
    const Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);
    const Program& ProgramFor(const Mesh::Section& section, Ink ink);

    Gpu& _gpu;
    std::map<const Mesh*, Uploaded> _meshes;
    std::map<std::tuple<bool, bool, bool, Ink>, Program> _programs;
    int _unflushedTriangles = 0;
};

}  // namespace Vorn
