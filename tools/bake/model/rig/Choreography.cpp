/*
 * Samples a motion's tracks into joints relative to their parents. The constructor gives the bones
 * default tracks, then reads the stance and the motion over them. Pose first takes the keyed pose,
 * in which limbs with a target are solved as soon as their end bone is added, and then turns the
 * bones that hang or trail. All of this relies on the rig listing parents before their children.
 */
#include "bake/model/rig/Choreography.h"

namespace Vorn::Modelling {
namespace {

using glm::quat;
using glm::vec3;

quat Aim(vec3 from, vec3 to) { return quat(glm::normalize(from), glm::normalize(to)); }

}  // namespace

Choreography::Choreography(const Rig& rig, const Entry& motion, const std::optional<Entry>& stance)
    : _rig(rig), _seconds(motion["seconds"].Positive()) {
    motion.Allow({"seconds", "tracks"});
    for (const Rig::Bone& bone : rig.Bones()) {
        // The size is the index of the bone about to be added. The rig stores right-hand bones
        // already mirrored, so this flip turns them back into the left-hand form in which tracks
        // are written.
        const vec3 flip = Flip(_tracks.size());
        _tracks.push_back({.reach = Track(bone.at * flip), .bend = Track(bone.bend * flip)});
    }
    // The order matters: a track in the motion replaces the stance's track for the same bone and
    // aspect.
    if (stance) Read(*stance);
    Read(motion["tracks"]);
}

void Choreography::Read(const Entry& tracks) {
    for (const auto& [key, keys] : tracks.Members()) {
        // "arm.move" splits into "arm" and ".move"; without a dot the aspect is empty and means
        // the turn.
        const std::string name = key.substr(0, key.find('.')), aspect = key.substr(name.size());
        std::vector<int> bones{_rig.Find(name)};
        // A name that is no bone by itself stands for a pair, and both sides get the same keys.
        if (bones[0] == Rig::NoBone) bones = {_rig.Find(name + "L"), _rig.Find(name + "R")};

        for (const int bone : bones) {
            if (bone == Rig::NoBone) keys.Fail("there is no bone '" + name + "'");
            const bool reaches = _rig.Bones()[bone].reachesFrom != Rig::NoBone;
            Track Tracks::*track = nullptr;
            if (aspect.empty()) track = &Tracks::turn;
            if (aspect == ".move") track = &Tracks::move;
            if (aspect == ".scale") track = &Tracks::scale;
            if (aspect == ".reach" && reaches) track = &Tracks::reach;
            if (aspect == ".bend" && reaches) track = &Tracks::bend;
            if (!track) keys.Fail("'" + name + "' has no track '" + aspect + "'");

            // The twin's track is taken as it stands at this moment, so the twin's keys must have
            // been read before.
            const bool isOpposite = !keys.IsList() && !keys.IsMap() && keys.Text() == "opposite";
            _tracks[bone].*track =
                isOpposite ? (_tracks[_rig.Bones()[bone].twin].*track).Opposite() : Track(keys, _seconds);
        }
    }
}

Choreography::Joint Choreography::InModel(const std::vector<Joint>& pose, int bone) const {
    if (bone == Rig::NoBone) return {};
    const Joint parent = InModel(pose, _rig.Bones()[bone].parent);
    return {parent.position + parent.rotation * pose[bone].position, parent.rotation * pose[bone].rotation};
}

std::vector<Choreography::Joint> Choreography::Keyed(float phase) const {
    const std::vector<Rig::Bone>& bones = _rig.Bones();
    std::vector<Joint> pose;
    for (size_t i = 0; i < bones.size(); ++i) {
        // Mirroring across x = 0 keeps a turn about x and reverses turns about y and z.
        const vec3 flip = Flip(i), turnFlip{1, flip.x, flip.x};
        pose.push_back({_rig.Offset(i) + _tracks[i].move.At(phase) * flip, Turn(_tracks[i].turn.At(phase) * turnFlip),
                        _tracks[i].scale.At(phase)});
        // The bones above the end and the carrier have lower indices, so they are already in the
        // pose. Solving replaces the keyed turns of the two bones above the end.
        if (bones[i].reachesFrom != Rig::NoBone) Reach(i, phase, pose);
    }
    return pose;
}

/// Turns the two bones above `end` to bring it to its target, or as near as they stretch.
void Choreography::Reach(size_t end, float phase, std::vector<Joint>& pose) const {
    const std::vector<Rig::Bone>& bones = _rig.Bones();
    const int lower = bones[end].parent, upper = bones[lower].parent, carrier = bones[end].reachesFrom;
    const Joint carried = InModel(pose, carrier), base = InModel(pose, bones[upper].parent);
    // The reach is written in the coordinates of the rest pose; taking away the carrier's rest
    // position makes it an offset that moves and turns with the carrier.
    const vec3 target =
        carried.position + carried.rotation * (_tracks[end].reach.At(phase) * Flip(end) - bones[carrier].at);

    // The rest is worked out in the frame of the upper bone's parent, because that is what the
    // upper rotation is relative to.
    const quat intoBase = glm::inverse(base.rotation);
    const vec3 span = intoBase * (target - base.position) - pose[upper].position;
    const vec3 direction = glm::normalize(span);
    const vec3 bend = intoBase * (carried.rotation * (_tracks[end].bend.At(phase) * Flip(end)));

    const float first = glm::length(pose[lower].position), second = glm::length(pose[end].position);
    // Keeps the distance to one that the two lengths can span as a triangle. With lengths 3 and 4,
    // a target 9 away is cut to 7 and the limb is straight; the small margin keeps the distance
    // above zero when both lengths are equal.
    const float length = glm::clamp(glm::length(span), std::abs(first - second) + 0.01f, first + second);
    // The law of cosines gives how far the middle joint lies along the line to the target, and
    // then how far beside it. Lengths 3 and 4 at a distance of 5 give 1.8 ahead and 2.4 aside.
    const float ahead = (length * length + first * first - second * second) / (2 * length);
    const float aside = std::sqrt(std::max(first * first - ahead * ahead, 0.0f));
    // Only the part of the bend at right angles to the line counts, so the bend chooses the side
    // without changing the lengths.
    const vec3 middle = direction * ahead + glm::normalize(bend - direction * glm::dot(bend, direction)) * aside;

    pose[upper].rotation = Aim(pose[lower].position, middle);
    // Uses the upper rotation set just above, since the lower bone turns within the upper one's
    // frame.
    pose[lower].rotation = Aim(pose[end].position, glm::inverse(pose[upper].rotation) * (direction * length - middle));
}

std::vector<Choreography::Joint> Choreography::Pose(float phase) const {
    std::vector<Joint> pose = Keyed(phase);
    for (size_t i = 1; i < pose.size(); ++i) {
        const Rig::Bone& bone = _rig.Bones()[i];
        if (bone.hang == 0 && bone.lag == 0) continue;
        // The phase may fall below zero: 0.1 with a lag of 0.5 in a loop of 2 seconds gives -0.15.
        // The earlier pose is the keyed one, so lags do not add up along a chain.
        const std::vector<Joint> earlier = Keyed(phase - bone.lag / _seconds);
        const quat hanging = glm::slerp(InModel(earlier, bone.parent).rotation, pose[0].rotation, bone.hang);
        // Undoing the parent's present turn leaves the bone with the hanging one, on top of which
        // its own turn still applies. At a hang of 1 it follows the root alone, at 0 the parent as
        // it was earlier. Going from parent to child matters, as the parent's turn may just have
        // changed here.
        pose[i].rotation = glm::inverse(InModel(pose, bone.parent).rotation) * hanging * pose[i].rotation;
    }
    return pose;
}

}  // namespace Vorn::Modelling
