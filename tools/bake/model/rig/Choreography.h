#pragma once

#include <glm/gtc/quaternion.hpp>

#include "bake/model/rig/Rig.h"
#include "bake/model/rig/Track.h"

namespace Vorn::Modelling {

/// A looping motion as it is written: bones turned and moved, hands and feet sent to places. It gives poses.
class Choreography {
public:
    /// Where a bone is, and how it is turned.
    struct Joint {
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};  ///< Meant for bones without children.
    };

    /// `stance` holds the tracks that apply where the motion has none. The rig must outlive this.
    Choreography(const Rig& rig, const Entry& motion, const std::optional<Entry>& stance);

    float Seconds() const { return _seconds; }
    /// Each bone relative to its parent; `phase` is the part of the loop that has passed.
    std::vector<Joint> Pose(float phase) const;

private:
    /// All are written as for the left side, and mirrored for a bone on the right.
    struct Tracks {
        Track turn;
        Track move;
        Track scale{glm::vec3(1)};
        Track reach;
        Track bend;
    };

    void Read(const Entry& tracks);
    glm::vec3 Flip(size_t bone) const { return {_rig.Bones()[bone].side < 0 ? -1 : 1, 1, 1}; }
    /// The pose from the tracks alone, before anything hangs or trails.
    std::vector<Joint> Keyed(float phase) const;
    void Reach(size_t end, float phase, std::vector<Joint>& pose) const;
    Joint InModel(const std::vector<Joint>& pose, int bone) const;

    const Rig& _rig;
    float _seconds;
    std::vector<Tracks> _tracks;
};

}  // namespace Vorn::Modelling
