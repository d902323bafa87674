#pragma once

#include <functional>
#include <vector>

#include "game/desktop/SystemScreen.h"

namespace Vorn {

class Image;
class Text;

/// The desktop's rewarded video: five seconds of the game's own items, one a second, under a countdown. It can be
/// closed at any time, and counts as watched once the countdown is over.
class PromotionScreen final : public SystemScreen {
public:
    static void Describe(Type<PromotionScreen>& type);

    void Show(std::function<void(bool watchedToTheEnd)> closed);

private:
    Task Play();
    void OnClosed() override { _closed(_watched); }

    Ref<Image> _spotlight;
    std::vector<Ref<Image>> _shelf;  // Keeps each item that has had its second.
    Ref<SceneObject> _rays;
    Ref<SceneObject> _waiting;
    Ref<Text> _countdown;
    Ref<Image> _bar;
    Ref<SceneObject> _collect;

    std::function<void(bool)> _closed;
    bool _watched = false;
};

}  // namespace Vorn
