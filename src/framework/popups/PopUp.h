#pragma once

#include "engine/tween/Tween.h"
#include "framework/behaviour/CommonBehaviour.h"
#include "framework/popups/IPopUp.h"

namespace Vorn {

/// Base of the game's popups: a window over a dimming backdrop. A popup adds its content and its ClosePopUp; a screen
/// that has no such animation uses only AddPopUpIInterface and RemovePopUpIInterface.
class PopUp : public CommonBehaviour, public IPopUp {
public:
    /// _uiGroup, _bg, _canvas, _cameraDependencyObjectList
    static void Describe(Type<PopUp>& type);

    const std::vector<Ref<Canvas>>& canvas() const override { return _canvas; }
    const std::vector<Ref<SceneObject>>& cameraDependencyObjectList() const override {
        return _cameraDependencyObjectList;
    }
    void AddPopUpIInterface() override;
    void RemovePopUpIInterface() override;

    /// From joining the stack to leaving it, so already false while the backdrop fades.
    bool IsOpen() const { return _isOpen; }

protected:
    /// Joins the stack, activates the own object and plays the opening tween. A close that is still fading is dropped,
    /// with its callback. An `alpha` of 0 is the usual dimming.
    void Open(Action opened = {}, float alpha = 0);
    /// Leaves the stack, hides the window and fades the backdrop out. Does nothing when it is not open.
    void Close(Action closed = {}, float alpha = 0);
    /// Close, and then the own object is deactivated.
    void CloseAndDeactivate(Action closed = {});
    /// Leaves the stack and hides the window and the backdrop at once, with no callback.
    void Hide();

    Ref<SceneObject> _uiGroup;  ///< The window.
    Ref<Image> _bg;             ///< The backdrop; optional.

private:
    std::vector<Ref<Canvas>> _canvas;
    std::vector<Ref<SceneObject>> _cameraDependencyObjectList;
    Tween _transition;
    bool _isOpen = false;
};

}  // namespace Vorn
