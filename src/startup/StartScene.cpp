/*
 * Gives the startup scenes their shared fade-in and random picture.
 */
#include "startup/StartScene.h"

#include "engine/core/Random.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scenes/FadeInOut.h"
#include "framework/util/WaitSecond.h"

namespace Vorn {

Wait StartScene::FadeIn() {
    FadeInOut::Instance()->FadeIn();
    // The fade runs whether or not the caller awaits this; only awaiting it delays what follows.
    return WaitSecond::Get(FadeInOut::Instance()->FadeDurationTime());
}

void StartScene::ShowAnyOf(Image& image, const std::vector<Asset<Sprite>>& pictures) {
    if (!pictures.empty()) image.SetSprite(pictures[Random::Index(pictures.size())]);
}

}  // namespace Vorn
