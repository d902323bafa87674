#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

struct InstanceMessageInfo {
    std::string Message;
    Vec3 Pos;
};

/// A hint that pops up at a point of the world and fades away. Hints take turns, in game time.
class InstanceMessage final : public DontDestroyOnLoadObject<InstanceMessage> {
public:
    static void Describe(Type<InstanceMessage>& type);

    /// A hint near an edge is moved in as far as it must to be read whole.
    void SetInstanceMessage(std::string msg, Vec3 pos);

private:
    void OnInstanceCreated() override { _uiGroup->SetActive(false); }
    Task ShowQueue();
    void Place(Vec3 pos);
    void Fade(float from, float to, float seconds, Ease ease);

    Ref<SceneObject> _uiGroup;
    Ref<Text> _messageText;
    std::vector<Ref<Graphic>> _alphaObjectList;
    float _appearTime = 0;
    float _waitTime = 0;
    float _disAppearTime = 0;
    Ease _appearTweenType = Ease::Linear;
    Ease _disAppearTweenType = Ease::Linear;

    std::deque<InstanceMessageInfo> _instanceMessageQueue;
    TaskHandle _showing;
    Tween _fade;
};

}  // namespace Vorn
