#pragma once

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/behaviour/InstanceSlot.h"

namespace Vorn {

/// Base of a component T that scene data places once and that then survives every scene change. A later T destroys
/// its own object at its creation.
template <class T, class Base = CommonBehaviour>
class DontDestroyOnLoadObject : public Base {
public:
    /// Null until the first one is created.
    static T* Instance() { return InstanceSlot<T>::Get(); }

protected:
    /// The creation step of the one that stays. A duplicate gets no step but OnDestroy.
    virtual void OnInstanceCreated() {}

private:
    void OnCreate() final {
        if (!InstanceSlot<T>::KeepOne(*this)) return;
        Base::OnCreate();
        OnInstanceCreated();
    }
};

}  // namespace Vorn
