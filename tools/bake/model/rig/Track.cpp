/*
 * Turns recipe keys into a looping curve and evaluates it at a given phase. The constructor stores
 * times as shares of the loop, so At needs no duration. At finds the two keys around the phase
 * through KeyAt, whose unbounded index spares it a special case at the seam, and joins them with a
 * cubic that takes its end slopes from Slope.
 */
#include "bake/model/rig/Track.h"

#include <charconv>

namespace Vorn::Modelling {

using glm::vec3;

Track::Track(const Entry& keys, float seconds) {
    if (keys.IsMap()) {
        for (const auto& [text, value] : keys.Members()) {
            float time = -1;
            std::from_chars(text.data(), text.data() + text.size(), time);
            // Text that is no number leaves the time at -1 and is refused here too. The search in
            // At relies on the rising phases.
            if (time < 0 || time > seconds || (!_keys.empty() && time / seconds <= _keys.back().phase)) {
                value.Fail("keys are times within the motion, in rising order");
            }
            _keys.push_back({time / seconds, value.Vector()});
        }
    } else if (const std::vector<Entry> items = keys.Items(); !items.empty() && items.front().IsList()) {
        for (const Entry& item : items) {
            _keys.push_back({static_cast<float>(_keys.size()) / static_cast<float>(items.size()), item.Vector()});
        }
    } else {
        _keys.push_back({0, keys.Vector()});
    }
    if (_keys.empty()) keys.Fail("a track needs a key");
}

Track::Key Track::KeyAt(int index) const {
    const int count = static_cast<int>(_keys.size());
    // With four keys, index -1 gives inLoop 3 and loops -1, so a last key at 0.75 is returned at
    // -0.25.
    const int inLoop = (index % count + count) % count;
    const int loops = (index - inLoop) / count;
    return {_keys[inLoop].phase + static_cast<float>(loops), _keys[inLoop].value};
}

vec3 Track::Slope(int index) const {
    const Key before = KeyAt(index - 1), key = KeyAt(index), after = KeyAt(index + 1);
    const vec3 arriving = (key.value - before.value) / std::max(key.phase - before.phase, 1e-6f);
    const vec3 leaving = (after.value - key.value) / std::max(after.phase - key.phase, 1e-6f);
    vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = arriving[axis] * leaving[axis];
        // The harmonic mean stays near the gentler side: slopes 1 and 3 give 1.5. Where the
        // movement turns round or one side is flat, the slope stays 0, which prevents overshoot.
        if (product > 0) slope[axis] = 2 * product / (arriving[axis] + leaving[axis]);
    }
    return slope;
}

vec3 Track::At(float phase) const {
    phase = glm::fract(phase - _delay);
    // The search starts at the last key of the loop before, since the first key may lie later than
    // phase 0.
    int index = -1;
    while (KeyAt(index + 1).phase <= phase) ++index;
    const Key from = KeyAt(index), to = KeyAt(index + 1);
    const float span = to.phase - from.phase, t = (phase - from.phase) / span, rest = 1 - t;
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           (Slope(index) * rest - Slope(index + 1) * t) * (span * t * rest);
}

Track Track::Opposite() const {
    Track opposite = *this;
    opposite._delay += 0.5f;
    return opposite;
}

}  // namespace Vorn::Modelling
