#pragma once

namespace Vorn {

class IAppearDisappearBase {
public:
    virtual ~IAppearDisappearBase() = default;
};

/// A component that its scene can send off the screen together with the others.
class IAppearDisappearObject : public IAppearDisappearBase {
public:
    /// The seconds that it takes to leave.
    virtual float DurationTime() const = 0;
    /// Joins and leaves the current scene's list.
    virtual void AddInterface() = 0;
    virtual void RemoveInterface() = 0;
    virtual void DisAppear(bool isUnconditional = false) = 0;
};

}  // namespace Vorn
