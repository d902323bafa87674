#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/model/Pose.h"

namespace Vorn {

/// A looping motion of bones that it knows by name: the first animation of a .glb file.
struct AnimationClip {
    /// The keys of one property; none when the clip leaves it alone.
    struct Curve {
        std::vector<float> times;
        std::vector<Vec4> values;
        bool stepped = false;
    };

    struct Track {
        /// `rest` with what this track animates replaced.
        Pose Sample(float seconds, Pose rest) const;

        std::string bone;
        Curve position, rotation, scale;
    };

    static constexpr std::string_view Extensions[] = {".glb"};
    static Asset<AnimationClip> Decode(const AssetFile& file);

    const Track* FindTrack(std::string_view bone) const;
    /// The moment of the loop that is reached after so long.
    float Wrap(double time) const;

    std::string name;  ///< The animation's, or else the file's.
    float seconds = 0;
    std::vector<Track> tracks;
};

}  // namespace Vorn
