#pragma once

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/behaviour/InstanceSlot.h"

namespace Vorn {

/// Base of a component T of which a scene has one: `class OptionPop : public SceneSingleton<OptionPop, PopUp>`.
template <class T, class Base = CommonBehaviour>
class SceneSingleton : public Base {
public:
    using Base::Base;

    /// The one created last. Null before its object was first active, and once it is gone.
    static T* Instance() { return InstanceSlot<T>::Get(); }

protected:
    /// The creation step, after the base's.
    virtual void OnInstanceCreated() {}

private:
    void OnCreate() final {
        InstanceSlot<T>::Set(*this);
        Base::OnCreate();
        OnInstanceCreated();
    }
};

}  // namespace Vorn
