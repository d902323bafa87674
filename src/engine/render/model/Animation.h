#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/model/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// Plays one looping clip at a time on the objects below its own, which it finds by name. What a clip does not animate
/// is at rest: as it was before any clip moved it. In data: `clip` (the default one), `clips` (more) and `speed`; they
/// go by their own names.
class Animation : public Component {
public:
    static void Describe(Type<Animation>& type);

    /// Null when it holds none of that name.
    Asset<AnimationClip> GetClip(std::string_view name) const;
    void AddClip(Asset<AnimationClip> clip, std::string name);
    /// What it plays from the start whenever it is enabled.
    const Asset<AnimationClip>& DefaultClip() const { return _clip; }
    void SetDefaultClip(Asset<AnimationClip> clip);

    /// Starts the default clip, or a named one, and poses the bones at once. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// The name of the clip that is playing; empty for none.
    const std::string& CurrentState() const { return _state; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// For a picture that shows the last frame's pose: the next update only moves the clock on, and the bones stay as
    /// they are until CatchUp or the update after. Whatever poses them on the way cancels it.
    void DeferPose() { _deferred = true; }
    /// Poses the bones for the clock as it is now, if an update left that undone.
    void CatchUp() {
        if (_behind) Apply();
    }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    struct Binding {
        Ref<SceneObject> bone;
        Pose rest;
        const AnimationClip::Track* track;  // Of _playing.
    };

    bool Start(Asset<AnimationClip> clip, std::string_view state);
    void Apply();

    Asset<AnimationClip> _clip;
    std::vector<Asset<AnimationClip>> _clips;
    std::map<std::string, Asset<AnimationClip>, std::less<>> _added;
    float _speed = 1;

    Asset<AnimationClip> _playing;
    std::string _state;
    double _time = 0;
    std::vector<Binding> _bindings;
    bool _deferred = false;
    bool _behind = false;  // The bones are not at _time.
};

}  // namespace Vorn
