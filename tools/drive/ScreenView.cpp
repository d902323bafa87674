/*
 * Takes a snapshot of what the player can see and reach, finds controls by name or method, and
 * turns the snapshot into a Value. Find asks the running game afresh and does not use a snapshot.
 */
#include "drive/ScreenView.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "framework/scenes/SceneBase.h"

namespace Vorn {

ScreenView ScreenView::Now() {
    const SceneBase* scene = SceneBase::Current();
    return {.scene = World::Instance().ActiveSceneName(),
            .popups = scene ? scene->PopUpNames() : std::vector<std::string>(),
            .texts = ScreenQuery::VisibleTexts(),
            .controls = ScreenQuery::ReachableControls()};
}

std::vector<ScreenQuery::Control> ScreenView::Find(std::string_view target) {
    auto controls = ScreenQuery::ReachableControls();
    std::erase_if(controls, [target](const ScreenQuery::Control& control) {
        // "@Open" matches controls that call Open; without the @ the whole name must be equal.
        return target.starts_with('@') ? std::ranges::count(control.calls, target.substr(1)) == 0
                                       : control.name != target;
    });
    return controls;
}

Int2 ScreenView::PixelOf(Vec2 screenPoint) {
    const Int2 fromBelow = glm::floor(screenPoint);
    // Undoes the flip in the Driver's ReadPoint: on a screen 100 high, y 79.5 floors to 79 and
    // gives pixel 20.
    return {fromBelow.x, Screen::Instance().size.y - 1 - fromBelow.y};
}

Value ScreenView::ToValue() const {
    Value listed = Value::List();
    for (const ScreenQuery::Control& control : controls) {
        const Int2 pixel = PixelOf(control.at);
        Value entry = Value::Map();
        entry.Set("name", control.name);
        entry.Set("at", Value::List({pixel.x, pixel.y}));
        // Needs the Vorn:: because the member ToValue hides the free function.
        entry.Set("calls", Vorn::ToValue(control.calls));
        listed.Append(std::move(entry));
    }
    Value view = Value::Map();
    view.Set("scene", scene);
    view.Set("popups", Vorn::ToValue(popups));
    view.Set("texts", Vorn::ToValue(texts));
    view.Set("controls", std::move(listed));
    return view;
}

}  // namespace Vorn
