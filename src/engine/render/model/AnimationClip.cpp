/*
 * Samples keyframe curves into poses and folds an ever-growing clock into the clip's loop.
 * Animation calls Wrap first and passes the result to each track's Sample, which overrides the
 * parts of the rest pose that have keys.
 */
#include "engine/render/model/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gltf/GltfReader.h"

namespace Vorn {

namespace {

Vec4 ValueAt(const AnimationClip::Curve& curve, float seconds) {
    // The first key after the moment: with times 0, 1, 2 and 1.5 seconds, next is 2, last is 1 and
    // t is 0.5. Before the first key or after the last one the nearest value holds.
    const std::size_t next = std::ranges::upper_bound(curve.times, seconds) - curve.times.begin();
    if (next == 0) return curve.values.front();
    const std::size_t last = next - 1;
    if (next == curve.times.size() || curve.stepped) return curve.values[last];
    const float t = (seconds - curve.times[last]) / (curve.times[next] - curve.times[last]);
    return glm::mix(curve.values[last], curve.values[next], t);
}

}  // namespace

Pose AnimationClip::Track::Sample(float seconds, Pose rest) const {
    if (!position.times.empty()) rest.position = Vec3(ValueAt(position, seconds));
    if (!scale.times.empty()) rest.scale = Vec3(ValueAt(scale, seconds));
    if (!rotation.times.empty()) {
        // Keys store x, y, z, w while Quat takes w first. Mixing by component shortens a
        // quaternion, hence the normalize.
        const Vec4 turn = ValueAt(rotation, seconds);
        rest.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
    }
    return rest;
}

Asset<AnimationClip> AnimationClip::Decode(const AssetFile& file) {
    return std::make_shared<AnimationClip>(GltfReader::ReadClip(file));
}

const AnimationClip::Track* AnimationClip::FindTrack(std::string_view bone) const {
    const auto found = std::ranges::find(tracks, bone, &Track::bone);
    return found == tracks.end() ? nullptr : &*found;
}

float AnimationClip::Wrap(double time) const {
    // The floor keeps time that runs backwards in the loop too: for a clip of 2 seconds, 5 becomes
    // 1 and -0.5 becomes 1.5.
    return seconds > 0 ? static_cast<float>(time - seconds * std::floor(time / seconds)) : 0;
}

}  // namespace Vorn
