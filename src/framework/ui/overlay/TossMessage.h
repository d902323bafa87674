#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

/// The toast: a line of text that hides itself shortly after it was last shown.
class TossMessage final : public DontDestroyOnLoadObject<TossMessage> {
public:
    static void Describe(Type<TossMessage>& type);

    void SetTossMessage(std::string msg);

private:
    void OnInstanceCreated() override { _uiGroup->SetActive(false); }

    Ref<SceneObject> _uiGroup;
    Ref<Text> _messageText;
    float _durationTime = 1;  // Seconds.
    Tween _delayTween;
};

}  // namespace Vorn
