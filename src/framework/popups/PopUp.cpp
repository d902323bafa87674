#include "framework/popups/PopUp.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popups/TweenAnimationUtility.h"
#include "framework/scenes/SceneBase.h"

namespace Vorn {

void PopUp::Describe(Type<PopUp>& type) {
    type.Field("_uiGroup", &PopUp::_uiGroup)
        .Field("_bg", &PopUp::_bg)
        .Field("_canvas", &PopUp::_canvas)
        .Field("_cameraDependencyObjectList", &PopUp::_cameraDependencyObjectList);
}

void PopUp::AddPopUpIInterface() {
    _isOpen = true;
    if (SceneBase* scene = SceneBase::Current()) scene->AddPopUp(this);
}

void PopUp::RemovePopUpIInterface() {
    _isOpen = false;
    if (SceneBase* scene = SceneBase::Current()) scene->RemovePopUp(this);
}

void PopUp::Open(Action opened, float alpha) {
    Object().SetActive(true);  // First, because a creation step may Hide.
    AddPopUpIInterface();
    _transition.Cancel();
    _transition = TweenAnimationUtility::OpenPopUpTween(&*_uiGroup, _bg.Get(), alpha, std::move(opened)).EndWith(this);
}

void PopUp::Close(Action closed, float alpha) {
    if (!_isOpen) return;
    RemovePopUpIInterface();
    _transition.Cancel();
    _transition = TweenAnimationUtility::ClosePopUpTween(&*_uiGroup, _bg.Get(), alpha, std::move(closed)).EndWith(this);
}

void PopUp::CloseAndDeactivate(Action closed) {
    Close([this, closed = std::move(closed)] {
        Object().SetActive(false);
        if (closed) closed();
    });
}

void PopUp::Hide() {
    RemovePopUpIInterface();
    _transition.Cancel();
    if (_uiGroup) _uiGroup->SetActive(false);
    if (_bg) _bg->Object().SetActive(false);
}

}  // namespace Vorn
