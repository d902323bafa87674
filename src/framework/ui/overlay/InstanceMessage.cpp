/*
 * Shows short messages one at a time near given world positions, each fading in, staying and
 * fading out. SetInstanceMessage queues a message and starts ShowQueue unless it is already
 * running. That one task places and fades each message in turn until the queue is empty.
 */
#include "framework/ui/overlay/InstanceMessage.h"

#include "engine/tween/Tweens.h"
#include "framework/extensions/TextExtensions.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {
namespace {

// The least gap between a message and each edge of its parent.
constexpr float EdgeMargin = 12;

}  // namespace

void InstanceMessage::Describe(Type<InstanceMessage>& type) {
    using Self = InstanceMessage;
    type.Field("_uiGroup", &Self::_uiGroup)
        .Field("_messageText", &Self::_messageText)
        .Field("_alphaObjectList", &Self::_alphaObjectList)
        .Field("_appearTime", &Self::_appearTime)
        .Field("_waitTime", &Self::_waitTime)
        .Field("_disAppearTime", &Self::_disAppearTime)
        .Field("_appearTweenType", &Self::_appearTweenType)
        .Field("_disAppearTweenType", &Self::_disAppearTweenType);
}

void InstanceMessage::SetInstanceMessage(std::string msg, Vec3 pos) {
    _instanceMessageQueue.push_back({std::move(msg), pos});
    if (!_showing) _showing = StartTask(ShowQueue());
}

Task InstanceMessage::ShowQueue() {
    // A message leaves the queue only after it is hidden, and those added meanwhile are picked up
    // by the same loop.
    for (; !_instanceMessageQueue.empty(); _instanceMessageQueue.pop_front()) {
        _messageText->SetText(TextExtensions::WithLineBreaks(_instanceMessageQueue.front().Message));
        Place(_instanceMessageQueue.front().Pos);
        // Fade applies its first value at once, so the group is already clear and flat when it is
        // activated.
        Fade(0, 1, _appearTime, _appearTweenType);
        _uiGroup->SetActive(true);
        co_await WaitSecond::Get(_appearTime + _waitTime);
        Fade(1, 0, _disAppearTime, _disAppearTweenType);
        co_await WaitSecond::Get(_disAppearTime);
        _uiGroup->SetActive(false);
    }
}

void InstanceMessage::Place(Vec3 pos) {
    // The group needs a parent, as its local space is the one the position is worked out in.
    const SceneObject& canvas = *_uiGroup->Parent();
    const Rect room = canvas.RequireComponent<RectTransform>().LocalRect();
    const Rect own = _uiGroup->RequireComponent<RectTransform>().LocalRect();
    const Vec3 wanted = canvas.WorldToLocal(pos);
    // In a parent from -400 to 400, a message from -100 to 100 keeps its x between -288 and 288.
    const Vec2 inside =
        glm::clamp(Vec2(wanted), room.Min() - own.Min() + EdgeMargin, room.Max() - own.Max() - EdgeMargin);
    _uiGroup->SetLocalPosition({inside, wanted.z});
}

void InstanceMessage::Fade(float from, float to, float seconds, Ease ease) {
    // One share drives both the height and the alpha, so a message unfolds as it appears.
    const auto show = [this](float share) {
        _uiGroup->SetLocalScale({1, share, 1});
        for (const auto& graphic : _alphaObjectList) graphic->SetAlpha(share);
    };
    show(from);
    _fade.Cancel();
    _fade = Tweens::Value(this, from, to, seconds, show).SetEase(ease);
}

}  // namespace Vorn
