#pragma once

#include "framework/behaviour/DontDestroyOnLoadObject.h"

namespace Vorn {

class Text;

/// Writes the smoothed frame time into a label once a second. So that it can never show in the game, it destroys its
/// own object at creation unless a test scene sets `_keep`.
class FPSDisplay final : public DontDestroyOnLoadObject<FPSDisplay> {
public:
    static void Describe(Type<FPSDisplay>& type);

private:
    void OnInstanceCreated() override;
    void OnEnable() override;
    void OnUpdate() override;
    Task SetFPS();

    Ref<Text> txt;
    float deltaTime = 0;  // Seconds of real time.
    bool _keep = false;
    TaskHandle _writing;
};

}  // namespace Vorn
