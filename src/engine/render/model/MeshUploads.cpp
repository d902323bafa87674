/*
 * Caches vertex arrays and textures by mesh address, and evicts them by age and size. Get uploads
 * on a miss and stamps the entry with the current frame; EndFrame drops entries whose mesh has
 * ended, then the oldest ones while the total exceeds the budget. The entries hold their meshes
 * weakly, so the cache keeps no mesh alive, and an expired pointer shows that an address has been
 * reused.
 */
#include "engine/render/model/MeshUploads.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/FrameJournal.h"

namespace Vorn {

namespace {

/// Noted apart from the upload, since what it costs is the decoding that no background thread has finished.
std::vector<Bitmap> FinishedLevels(const MeshPicture& picture) {
    const FrameJournal::Note note("finish a model's picture");
    return picture.TakeLevels();
}

}  // namespace

MeshUploads::Upload::Upload(Gpu& gpu, const Mesh& mesh)
    : triangles(gpu, sizeof(Mesh::Vertex),
                {{offsetof(Mesh::Vertex, position), 3},
                 {offsetof(Mesh::Vertex, normal), 3},
                 {offsetof(Mesh::Vertex, uv), 2},
                 {offsetof(Mesh::Vertex, color), 4},
                 {offsetof(Mesh::Vertex, weights), 4},
                 {offsetof(Mesh::Vertex, joints), 4, VertexArray::Attribute::Type::Byte}}) {
    triangles.Fill(std::as_bytes(std::span(mesh.vertices)), mesh.indices);
    bytes = mesh.vertices.size() * sizeof(Mesh::Vertex) + mesh.indices.size() * sizeof(std::uint32_t);
    for (const Mesh::Section& section : mesh.sections) {
        // Added before the picture is looked at, so that textures keep the same indexes as the
        // mesh's sections.
        auto& texture = textures.emplace_back();
        if (!section.picture) continue;
        const std::vector<Bitmap> levels = FinishedLevels(*section.picture);
        texture = std::make_unique<Texture>(gpu, levels, section.repeats);
        // Counts each mipmap as well, since EndFrame weighs this sum against the budget.
        for (const Bitmap& level : levels) bytes += level.Pixels().size() * sizeof(Pixel);
    }
}

const MeshUploads::Upload& MeshUploads::Get(const std::shared_ptr<const Mesh>& mesh) {
    _drawn = true;
    auto found = _entries.find(mesh.get());
    if (found == _entries.end() || found->second.mesh.expired()) {
        // One of the same address that has ended is another mesh's.
        if (found != _entries.end()) _entries.erase(found);
        const FrameJournal::Note note("upload mesh");
        // A map leaves its other entries in place on insertion, so uploads handed out earlier in
        // the frame stay valid.
        found = _entries.try_emplace(mesh.get(), _gpu, mesh).first;
    }
    found->second.lastFrame = _frame;
    return found->second.upload;
}

void MeshUploads::EndFrame() {
    // A frame that drew no mesh does not advance _frame, so the meshes do not age while nothing is
    // drawn.
    if (!std::exchange(_drawn, false)) return;
    // Ended meshes go first, so that they do not push living ones over the budget.
    std::erase_if(_entries, [](const auto& entry) { return entry.second.mesh.expired(); });
    std::size_t bytes = Bytes();
    if (bytes > _budget) {
        std::vector<std::pair<std::uint64_t, const Mesh*>> byAge;
        for (const auto& [mesh, entry] : _entries) byAge.emplace_back(entry.lastFrame, mesh);
        std::ranges::sort(byAge);
        for (const auto& [lastFrame, mesh] : byAge) {
            // With KeptFrames at 3 and _frame at 10, a mesh last drawn in frame 7 may go, but
            // those of 8, 9 and 10 stay. The list runs from oldest to newest, so the first one
            // that is kept ends the search.
            if (bytes <= _budget || lastFrame + KeptFrames > _frame) break;
            const auto dropped = _entries.find(mesh);
            bytes -= dropped->second.upload.bytes;
            _entries.erase(dropped);
        }
    }
    ++_frame;
}

std::size_t MeshUploads::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [mesh, entry] : _entries) bytes += entry.upload.bytes;
    return bytes;
}

bool MeshUploads::Holds(const Mesh& mesh) const { return _entries.contains(&mesh); }

}  // namespace Vorn
