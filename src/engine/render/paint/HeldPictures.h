#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"

namespace Vorn {

class SceneObject;
class Texture;

/// What the groups of a crowd were drawn as in the last frame. A crowd has more triangles than the software driver can
/// work through in a frame, so each frame draws about half of its groups and shows the others as the frame before drew
/// them, moved along with them. Each pose is then drawn at half the rate, but the screen keeps up with the finger.
class HeldPictures {
public:
    struct Picture {
        std::uint64_t look = 0;   ///< Of the meshes, tints and poses that it shows.
        std::uint64_t dress = 0;  ///< Of the meshes and tints alone.
        Mat4 place;               ///< The group's matrix then.
        Vec2 origin;              ///< Where the group's origin was, in the viewport's pixels.
        Vec2 pixelsPerUnit;
        Rect pixels;
        std::shared_ptr<Texture> texture;
        Vec2 uvLow, uvHigh;
    };

    /// The picture that the last frame held of a group, while the group wears the same and has only moved along the
    /// screen since, so that the picture still shows it but for its pose.
    const Picture* Find(const SceneObject& group, std::uint64_t dress, const Mat4& place, Vec2 pixelsPerUnit) const;
    /// Keeps a picture drawn in this frame for the next.
    void Hold(const SceneObject& group, Picture picture);
    /// Which of two sets of pages this frame draws into, so as not to draw over the pictures held from the last.
    int Generation() const { return _generation; }
    /// Drops the pictures that this frame did not hold.
    void EndFrame();

private:
    std::unordered_map<const SceneObject*, Picture> _last;
    std::unordered_map<const SceneObject*, Picture> _held;
    int _generation = 0;
};

}  // namespace Vorn
