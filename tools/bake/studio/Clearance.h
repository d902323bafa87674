#pragma once

#include <functional>
#include <optional>
#include <span>

#include "bake/studio/PosedModel.h"

namespace Vorn {

/// Finds where a posed model comes within a given distance of others, as a held thing must keep away from the head.
/// Distances are centimetres.
class Clearance {
public:
    /// Where another model comes nearest.
    struct Contact {
        float distance = 0;
        Vec3 point;  ///< On the model that was measured.
        std::string model, bone;
    };
    /// Passed over: a hand may touch what it holds.
    using Excuse = std::function<bool(const PosedModel& model, const std::string& bone)>;

    /// Keeps what it needs of `others`, which must outlive it, to measure what lies inside `region`.
    Clearance(std::span<const PosedModel> others, float within, const Excuse& excuse, const PosedModel::Box& region);

    /// The nearest approach closer than `within` to any of the others, measured from points no further apart than
    /// half of it, nor than 0.5, over the model's surface; none when it keeps its distance everywhere.
    std::optional<Contact> Nearest(const PosedModel& model) const;

private:
    struct Obstacle {
        Vec3 corners[3];
        Vec3 low, high;
        const PosedModel* model;
        int bone;
    };

    glm::ivec3 CellOf(Vec3 point) const;
    /// Those that may come within reach of the box, each once.
    void Gather(Vec3 low, Vec3 high, std::vector<int>& found) const;

    float _within;
    std::vector<Obstacle> _obstacles;
    Vec3 _origin;
    glm::ivec3 _cells{0};
    float _cellSize = 0;
    // The obstacles that each cell's box overlaps, one cell after another from _firsts[cell].
    std::vector<int> _firsts, _members;
};

}  // namespace Vorn
