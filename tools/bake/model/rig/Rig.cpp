/*
 * Builds the skeleton from a recipe and decides how strongly its bones pull on a point of the
 * surface. Bones are stored with parents before children and the left of a pair directly before
 * the right, and both the indices and the sharing of weights depend on this. Shares splits a point
 * among the bones by letting them take from those before them. Weigh adds a piece's own binding to
 * that and keeps the four strongest, while Bending measures how mixed the shares are.
 */
#include "bake/model/rig/Rig.h"

#include <algorithm>

namespace Vorn::Modelling {
namespace {

using glm::vec3;

/// Half the width over which the left leg gives way to the right, on anything that is not draped.
constexpr float LegParting = 0.25f;

/// How much of a point the bone wants, from 0 to 1.
float Claim(const Rig::Bone& bone, vec3 point) {
    if (bone.along == vec3(0)) return bone.carries ? 1 : 0;
    const vec3 offset = point - bone.at;
    // The claim is one half on the plane through the bone's origin and is complete one ease beyond
    // it. With an ease of 3, a point 1.5 beyond gets about 0.84.
    const float claim = glm::smoothstep(-bone.ease, bone.ease, glm::dot(offset, bone.along));
    if (bone.radius == 0) return claim;
    // With an axis of length one, the cross product's length is the distance from the axis. Past
    // the radius the claim fades out over one ease.
    const float aside = glm::length(glm::cross(offset, bone.axis));
    return claim * (1 - glm::smoothstep(bone.radius, bone.radius + bone.ease, aside));
}

/// A wide skirt has room for the thigh to move inside it; a tight or a long one has to go along.
float ClaimOnDrape(const Rig::Bone& bone, vec3 point) {
    // Bones with a radius take no part in a drape.
    if (bone.radius > 0) return 0;
    // Dividing by the ease makes the limits below multiples of it, so they grow with the bone.
    const vec3 offset = (point - bone.at) / bone.ease;
    const float isWide = glm::smoothstep(1.3f, 2.8f, glm::length(glm::cross(offset, bone.axis)));
    const float isLong = glm::smoothstep(2.0f, 5.0f, glm::dot(offset, bone.axis));
    // With a slack of 0.6, a point 3 eases out from the axis and 2 along it keeps 0.4 of its
    // claim; at 5 along it, the whole claim is back.
    return Claim(bone, point) * (1 - bone.slack * isWide * (1 - isLong));
}

}  // namespace

Rig::Rig(const Entry& bones) {
    for (const auto& [name, entry] : bones.Members()) {
        entry.Allow({"parent", "at", "mirror", "carries", "along", "ease", "axis", "radius", "slack", "forDrapes"},
                    {"reachesFrom", "bend", "hang", "lag"});
        if (!entry.Flag("mirror")) {
            Add(name, entry, 0);
            continue;
        }
        // The right bone must directly follow the left: Add finds twins by stepping one index, and
        // Shares carries the left's claim over to the right.
        Add(name + "L", entry, 1);
        Add(name + "R", entry, -1);
    }
}

void Rig::Add(const std::string& name, const Entry& entry, int side) {
    const vec3 flip{side < 0 ? -1 : 1, 1, 1};
    // The first bone is the root and its parent is not read. Later ones find their parent only
    // among the bones already added, which forces parents to come first. A bone in the middle is
    // its own twin.
    Bone bone{.name = name,
              .parent = _bones.empty() ? NoBone : Get(entry["parent"], side),
              .twin = static_cast<int>(_bones.size()) + side,
              .side = side,
              .at = entry.Vector("at", vec3(0)) * flip,
              .carries = entry.Flag("carries"),
              .along = entry.Has("along") ? glm::normalize(entry["along"].Vector()) * flip : vec3(0),
              .ease = entry.Has("ease") ? entry["ease"].Positive() : 3,
              .radius = entry.Number("radius", 0),
              .slack = entry.Number("slack", 0),
              .forDrapes = entry.Flag("forDrapes"),
              .hang = entry.Number("hang", 0),
              .lag = entry.Number("lag", 0)};
    bone.axis = entry.Has("axis") ? glm::normalize(entry["axis"].Vector()) * flip : bone.along;
    if (entry.Has("reachesFrom")) {
        // Neither of the two bones may be the root, since Choreography also needs the parent of
        // the upper one.
        if (bone.parent == NoBone || _bones[bone.parent].parent <= 0)
            entry.Fail("a limb needs two bones above its end");
        // The carrier too has to be listed earlier, so that its joint exists when the limb is
        // solved.
        bone.reachesFrom = Get(entry["reachesFrom"], side);
        bone.bend = entry["bend"].Vector() * flip;
    }
    _bones.push_back(bone);
}

int Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Bone::name);
    return found == _bones.end() ? NoBone : static_cast<int>(found - _bones.begin());
}

/// The name of a pair stands for the one on the given side.
int Rig::Get(const Entry& name, int side) const {
    int bone = Find(name.Text());
    // A bone in the middle that names a pair gets the left one.
    if (bone == NoBone) bone = Find(name.Text() + (side < 0 ? "R" : "L"));
    if (bone == NoBone) name.Fail("there is no bone '" + name.Text() + "'");
    return bone;
}

Rig::Binding Rig::ReadBinding(const Entry& piece) const {
    Binding binding;
    // A pair's name is resolved to the left bone here, and Weigh swaps in the twin for a mirrored
    // piece.
    if (piece.Has("bone")) binding.bone = Get(piece["bone"], 1);
    if (piece.Has("drape")) binding.drape = piece["drape"].Positive();
    binding.oneLeg = piece.Flag("oneLeg");
    if (piece.Has("parting")) binding.parting = piece["parting"].Positive();
    if (piece.Has("sway")) {
        const Entry sway = piece["sway"];
        sway.Allow({"bone", "from", "to"});
        binding.sway = Get(sway["bone"], 1);
        binding.from = sway["from"].Number();
        binding.to = sway["to"].Number();
        // Weigh divides by the difference. The heights may run downwards, though.
        if (binding.from == binding.to) sway.Fail("a sway runs between two different heights");
    }
    return binding;
}

/// The root starts with the whole point. Each bone in turn takes a share from its parent; the first bone of a limb
/// takes it from all the middle bones, since a hand may hang beside any of them.
std::vector<float> Rig::Shares(vec3 point, float drape, float parting) const {
    std::vector<float> shares(_bones.size());
    // From here on shares only move from one bone to another, so they still add up to 1 as long as
    // claims stay between 0 and 1.
    shares[0] = 1;
    float twinTook = 0;
    for (size_t i = 1; i < _bones.size(); ++i) {
        const Bone& bone = _bones[i];
        const bool startsLimb = bone.side != 0 && _bones[bone.parent].side == 0;
        float claim = drape > 0 ? ClaimOnDrape(bone, point) : bone.forDrapes ? 0 : Claim(bone, point);
        if (startsLimb) {
            const float halfWidth = std::max({drape, parting, LegParting});
            // Blends across the middle of the body: a limb's claim is halved at x = 0 and vanishes
            // half a width onto the other side.
            claim *= glm::smoothstep(-halfWidth, halfWidth, point.x * static_cast<float>(bone.side));
            // The right limb claims its part of what there was before the left took some.
            if (bone.side < 0) claim = std::min(claim / std::max(1 - twinTook, 1e-6f), 1.0f);
            twinTook = claim;
        }
        // Givers come from lower indices, so a middle bone must be listed before the limbs that
        // are to take from it. A claim of 0.5 on middle bones holding 0.4 and 0.6 takes 0.5 in all
        // and leaves them 0.2 and 0.3.
        for (size_t giver = 0; giver < i; ++giver) {
            if (startsLimb ? _bones[giver].side != 0 : static_cast<int>(giver) != bone.parent) continue;
            shares[i] += shares[giver] * claim;
            shares[giver] *= 1 - claim;
        }
    }
    return shares;
}

Rig::Weights Rig::Weigh(vec3 point, const Binding& binding, bool mirrored) const {
    const auto onSide = [&](int bone) { return mirrored ? _bones[bone].twin : bone; };
    std::vector<float> shares(_bones.size());
    // Moves the point to where its own side's limb is no longer halved and the other side's claims
    // nothing, provided that neither drape nor parting is wider than LegParting.
    if (binding.oneLeg) point.x = mirrored ? std::min(point.x, -LegParting) : std::max(point.x, LegParting);
    if (binding.bone == NoBone) {
        shares = Shares(point, binding.drape, binding.parting);
    } else {
        shares[onSide(binding.bone)] = 1;
    }
    if (binding.sway != NoBone) {
        // The height is turned into a fraction first, so that a sway whose start lies above its
        // end works as well. From 20 to 10, a height of 15 is half swayed.
        const float swayed = glm::smoothstep(0.0f, 1.0f, (point.y - binding.from) / (binding.to - binding.from));
        // Shrinking the others by what the swaying bone gains keeps the sum at 1.
        for (float& share : shares) share *= 1 - swayed;
        shares[onSide(binding.sway)] += swayed;
    }

    Weights result;
    for (int slot = 0; slot < 4; ++slot) {
        // Taking the largest share also sets it to zero, so the next round finds the one after it.
        const auto strongest = std::ranges::max_element(shares);
        if (*strongest < 0.004f) break;
        result.bones[slot] = static_cast<int>(strongest - shares.begin());
        result.weights[slot] = std::exchange(*strongest, 0.0f);
    }
    // Makes up for the shares left out. If 0.5, 0.3, 0.1 and 0.06 are kept of a whole, they add up
    // to 0.96 and the first becomes about 0.52.
    result.weights /= glm::dot(result.weights, glm::vec4(1));
    return result;
}

float Rig::Bending(vec3 point) const {
    // Shares writes to the root's entry, so it needs at least one bone.
    if (_bones.empty()) return 0;
    float unshared = 0;
    for (const float share : Shares(point, 0, 0)) unshared += share * share;
    // The sum of squares is 1 where one bone has the whole point, which gives 0. Two equal halves
    // give 1, and a more even split among more bones goes above that but stays below 2.
    return 2 * (1 - unshared);
}

}  // namespace Vorn::Modelling
