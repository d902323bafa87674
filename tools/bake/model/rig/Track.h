#pragma once

#include "bake/model/recipe/Entry.h"

namespace Vorn::Modelling {

/// A vector that moves through its keys and back to the first, easing wherever it turns round and never overshooting.
class Track {
public:
    Track() : Track(glm::vec3(0)) {}
    explicit Track(glm::vec3 constant) : _keys{{0, constant}} {}
    /// One vector; a list of them, spread evenly over the loop; or a map from seconds to vectors.
    Track(const Entry& keys, float seconds);

    /// `phase` is the part of the loop that has passed; any number will do.
    glm::vec3 At(float phase) const;
    /// The same movement, half a loop later.
    Track Opposite() const;

private:
    struct Key {
        float phase;
        glm::vec3 value;
    };

    /// Counts on past both ends, into the loops before and after.
    Key KeyAt(int index) const;
    glm::vec3 Slope(int index) const;

    std::vector<Key> _keys;
    float _delay = 0;
};

}  // namespace Vorn::Modelling
