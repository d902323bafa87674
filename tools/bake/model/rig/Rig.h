#pragma once

#include <optional>

#include "bake/model/recipe/Entry.h"

namespace Vorn::Modelling {

/// A skeleton at rest, and the rule by which a point follows its bones. The rule depends on the point alone, so every
/// layer of clothing bends exactly as the skin below it does. At rest no bone is turned.
class Rig {
public:
    static constexpr int NoBone = -1;

    struct Bone {
        std::string name;
        int parent = NoBone;
        int twin = NoBone;  ///< The same bone on the other side; itself for one in the middle.
        int side = 0;       ///< 1 on the figure's left, which is +x; -1 on its right.
        glm::vec3 at{0};

        bool carries = false;    ///< It takes over all that its parent has.
        glm::vec3 along{0};      ///< Otherwise it takes what lies in this direction from it; zero for nothing.
        float ease = 0;          ///< Half the length over which it takes over.
        glm::vec3 axis{0};       ///< The line that `radius` is measured from.
        float radius = 0;        ///< How far from its axis it still takes over; 0 for no limit.
        float slack = 0;         ///< How much of its movement is lost on draped cloth that stands well off it.
        bool forDrapes = false;  ///< It takes over only draped cloth.

        int reachesFrom = NoBone;  ///< For the end of a two-bone limb: the bone that carries its target.
        glm::vec3 bend{0};         ///< Where that limb's middle joint points.
        float hang = 0;            ///< How far it keeps upright when its parent turns, from 0 to 1.
        float lag = 0;             ///< Seconds by which it trails its parent.
    };

    /// How a piece departs from the rule.
    struct Binding {
        int bone = NoBone;  ///< Follows just this bone.
        int sway = NoBone;  ///< Passes over to this bone between two heights.
        float from = 0;
        float to = 0;
        /// For cloth that hangs around both legs: half the width over which the left gives way to the right.
        /// Such cloth ignores the bones that have a radius, so that a wide skirt does not cling to the hands.
        float drape = 0;
        /// For a piece around the left leg, and its mirror image: it stays with that leg where it crosses the middle.
        bool oneLeg = false;
        /// For cloth that clings around both legs and bends with them, as a tail does: half the width over which the
        /// left gives way to the right, so that more of it shares the stretch where they part.
        float parting = 0;
    };

    /// The four strongest bones at a point; the weights sum to 1.
    struct Weights {
        glm::ivec4 bones{0};
        glm::vec4 weights{0};
    };

    /// No bones: the rig of a model that does not bend.
    Rig() = default;
    explicit Rig(const Entry& bones);

    /// Parents come before their children.
    const std::vector<Bone>& Bones() const { return _bones; }
    /// Where a bone rests, measured from its parent.
    glm::vec3 Offset(size_t bone) const {
        return _bones[bone].at - (bone == 0 ? glm::vec3(0) : _bones[_bones[bone].parent].at);
    }
    int Find(std::string_view name) const;
    Binding ReadBinding(const Entry& piece) const;
    Weights Weigh(glm::vec3 point, const Binding& binding, bool mirrored) const;
    /// 0 where one bone has the point to itself, 1 where two share it equally.
    float Bending(glm::vec3 point) const;

private:
    void Add(const std::string& name, const Entry& entry, int side);
    int Get(const Entry& name, int side) const;
    std::vector<float> Shares(glm::vec3 point, float drape, float parting) const;

    std::vector<Bone> _bones;
};

}  // namespace Vorn::Modelling
