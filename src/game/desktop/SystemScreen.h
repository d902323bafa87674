#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

/// Base of the screens that stand in for a phone's own. One lies over the whole game, loading block included, and is no
/// popup of any scene: it outlasts a scene change, and takes the back key before the scene sees it.
class SystemScreen : public CommonBehaviour {
public:
    static void Describe(Type<SystemScreen>& type);

    /// Destroys the screen, and then answers whoever opened it.
    void Close();

protected:
    virtual void OnBack() { Close(); }
    virtual void OnClosed() {}

private:
    void OnCreate() final;
    void TakeBackKey();

    Ref<SceneObject> _window;  // Grows into view; optional.
};

}  // namespace Vorn
