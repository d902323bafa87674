#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Vorn {

class Canvas;
class Image;
class SceneObject;

class IPopUpBase {
public:
    virtual ~IPopUpBase() = default;
};

/// A component that stands on its scene's popup stack while it is open. PopUp implements all but ClosePopUp.
class IPopUp : public IPopUpBase {
public:
    virtual const std::vector<Ref<Canvas>>& canvas() const = 0;
    virtual const std::vector<Ref<SceneObject>>& cameraDependencyObjectList() const = 0;
    /// Joins and leaves the current scene's stack.
    virtual void AddPopUpIInterface() = 0;
    virtual void RemovePopUpIInterface() = 0;
    /// Called by the back key, and with true by SceneBase::AllClosePopUp. A popup that ignores it swallows the key.
    virtual void ClosePopUp(bool isUnconditional = false) = 0;
};

/// Marks of a popup that animates itself.
class IPopUpAnimationBase {};
class IPopUpDisAppearAnimation {};

class IPopUpAppearAnimation {
public:
    virtual ~IPopUpAppearAnimation() = default;
    virtual Image* BGImage() const = 0;
};

}  // namespace Vorn
