/*
 * Plays a clip by binding its tracks to scene objects of the same names and sampling them against
 * a clock. Both forms of Play, and OnEnable through them, end in Start, which undoes the previous
 * clip, binds the new one and poses at once. After that OnUpdate moves _time on and Apply turns it
 * into poses, unless a deferral leaves that step to CatchUp or to the next update.
 */
#include "engine/render/model/Animation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/model/ModelInstance.h"
#include "engine/render/model/Skeleton.h"

namespace Vorn {

namespace {

void Place(SceneObject& bone, const Pose& pose) {
    bone.SetLocalPosition(pose.position);
    bone.SetLocalRotation(pose.rotation);
    bone.SetLocalScale(pose.scale);
}

}  // namespace

void Animation::Describe(Type<Animation>& type) {
    type.Field("clip", &Animation::_clip).Field("clips", &Animation::_clips).Field("speed", &Animation::_speed);
}

Asset<AnimationClip> Animation::GetClip(std::string_view name) const {
    // A name given to AddClip wins over a clip's own name, and the default clip over the others.
    if (const auto added = _added.find(name); added != _added.end()) return added->second;
    if (_clip && _clip->name == name) return _clip;
    const auto found = std::ranges::find_if(_clips, [name](const auto& clip) { return clip && clip->name == name; });
    return found == _clips.end() ? nullptr : *found;
}

void Animation::AddClip(Asset<AnimationClip> clip, std::string name) { _added[std::move(name)] = std::move(clip); }

void Animation::SetDefaultClip(Asset<AnimationClip> clip) {
    if (_clip && !std::ranges::count(_clips, _clip)) _clips.push_back(_clip);  // It stays known by its name.
    _clip = std::move(clip);
}

bool Animation::Play() { return _clip && Start(_clip, _clip->name); }

bool Animation::Play(std::string_view name) { return Start(GetClip(name), name); }

void Animation::OnEnable() { Play(); }

void Animation::OnUpdate() {
    _time += Time::Delta() * _speed;
    // The exchange uses the deferral up, so it skips one pose at most; _behind then lets CatchUp
    // make up for it.
    if (std::exchange(_deferred, false)) {
        _behind = true;
        return;
    }
    Apply();
}

bool Animation::Start(Asset<AnimationClip> clip, std::string_view state) {
    if (!clip) return false;
    // Back to rest first, or the rest poses recorded below would be the old clip's last pose.
    for (const Binding& binding : _bindings) {
        if (binding.bone) Place(*binding.bone, binding.rest);
    }
    // The bindings point at tracks inside _playing, so they go before it is replaced.
    _bindings.clear();
    _playing = std::move(clip);
    _state = std::string(state);
    _time = 0;

    // The bones of a model that is not built yet could not be found by name below.
    for (ModelInstance* model : Object().GetComponentsInChildren<ModelInstance>()) model->Build();
    for (const AnimationClip::Track& track : _playing->tracks) {
        SceneObject* bone = Skeleton::FindBone(Object(), track.bone);
        if (!bone) continue;
        _bindings.push_back({bone, {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}, &track});
    }
    Apply();
    return true;
}

void Animation::Apply() {
    _deferred = _behind = false;
    if (!_playing) return;
    const float seconds = _playing->Wrap(_time);
    for (const Binding& binding : _bindings) {
        if (SceneObject* bone = binding.bone.Get()) Place(*bone, binding.track->Sample(seconds, binding.rest));
    }
}

}  // namespace Vorn
