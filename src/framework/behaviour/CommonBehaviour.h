#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/behaviour/ComponentCache.h"
#include "framework/sound/FXSound.h"

namespace Vorn {

/// The base of nearly every component of the game.
class CommonBehaviour : public Component {
public:
    /// "[OptionPop] Popup": its type, and its object's name.
    std::string ToString() const;

    /// Stops every task of this component, and says so in the log.
    void StopAllCoroutine();
    /// Runs `action` after WaitSecond::Get(delay), in a task of this component.
    TaskHandle Invoke(Action action, float delay);

    /// With `use3D` the sound comes from where the object is.
    void PlaySound(FXSound sound, bool use3D = false) const { PlaySound(sound, 1, use3D); }
    void PlaySound(FXSound sound, int volume, bool use3D) const;

    /// GetComponent, remembering what it found.
    template <class T>
    T* GetComponentCache() {
        return _components.Find<T>(Object());
    }

    // These take anything and write nothing.
    void log(const auto&...) const {}
    void logf(const auto&...) const {}
    void logs(const auto&...) const {}
    void logError(const auto&...) const {}
    void logWarning(const auto&...) const {}
    void logException(const auto&...) const {}
    void printStack(const auto&...) const {}

private:
    ComponentCache _components;
};

}  // namespace Vorn
