#pragma once

#include "engine/core/Ref.h"

namespace Vorn {

/// A BaseManager takes part in the root's loops by implementing any of the three interfaces below.
class ManagerInterfaceBase {
public:
    virtual ~ManagerInterfaceBase() = default;
};

class ManagerUpdate : public virtual ManagerInterfaceBase {
public:
    virtual void Update() = 0;
};

class ManagerLateUpdate : public virtual ManagerInterfaceBase {
public:
    virtual void LateUpdate() = 0;
};

class ManagerFixedUpdate : public virtual ManagerInterfaceBase {
public:
    virtual void FixedUpdate() = 0;
};

/// A plain object that is registered with the root from its construction until it is removed or destroyed.
class BaseManager : public Tracked {
protected:
    BaseManager();
};

}  // namespace Vorn
