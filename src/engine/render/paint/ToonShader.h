#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/Viewport.h"
#include "engine/render/model/MeshUploads.h"
#include "engine/render/paint/MeshLayer.h"

namespace Vorn {

/// Draws meshes in the game's look: two tones of light, a warm shadow and a darker outline. It keeps the meshes drawn
/// lately on the Gpu, within MeshUploads' budget.
class ToonShader {
public:
    enum class Outline {
        Shell,  ///< An even line: the back of each mesh, drawn again a little larger.
        Rim,    ///< Darkens what turns away from the viewer. It is less even, and needs no second drawing.
    };

    explicit ToonShader(Gpu& gpu, std::size_t uploadBudget = MeshUploads::DefaultBudget)
        : _gpu(gpu), _uploads(gpu, uploadBudget) {}

    /// Draws that part of the world into the viewport, which needs a cleared depth buffer.
    void Draw(const MeshLayer& layer, const Rect& view, const Viewport& viewport, Outline outline);
    /// After the frame's last Draw: lets go of the meshes drawn longest ago that are over the budget.
    void EndFrame() { _uploads.EndFrame(); }
    const MeshUploads& Uploads() const { return _uploads; }

private:
    struct View {
        Vec3 scale, offset;
        float pixelsPerUnit;
    };
    enum class Ink { None, Rim, Shell };

    void DrawSection(const MeshLayer& layer, const MeshLayer::Part& part, std::size_t index, Ink ink, const View& view);
    const Program& ProgramFor(const Mesh::Section& section, Ink ink);

    Gpu& _gpu;
    MeshUploads _uploads;
    std::map<std::tuple<bool, bool, bool, Ink>, Program> _programs;
    int _unflushedTriangles = 0;
};

}  // namespace Vorn
