/*
 * Gives components a printable name, delayed calls and sound, as thin wrappers over their tasks
 * and the SoundManager.
 */
#include "framework/behaviour/CommonBehaviour.h"

#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/EnumeratorUtility.h"

namespace Vorn {

std::string CommonBehaviour::ToString() const { return fmt::format("[{}] {}", Info().Name(), Object().Name()); }

void CommonBehaviour::StopAllCoroutine() {
    Log::Info("Stop All {}", Object().Name());
    StopAllTasks();
}

// The wait is a task of this component, so StopAllCoroutine also drops an action that is still
// waiting.
TaskHandle CommonBehaviour::Invoke(Action action, float delay) {
    return StartTask(EnumeratorUtility::WaitForSecond(std::move(action), delay));
}

// The volume is converted but not scaled: the short overload's 1 arrives as 1.0.
void CommonBehaviour::PlaySound(FXSound sound, int volume, bool use3D) const {
    if (use3D) {
        SoundManager::Instance().PlayPos(sound, Object().WorldPosition(), static_cast<float>(volume));
    } else {
        SoundManager::Instance().Play(sound, static_cast<float>(volume));
    }
}

}  // namespace Vorn
