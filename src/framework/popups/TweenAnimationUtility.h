#pragma once

#include "engine/tween/Tween.h"

namespace Vorn {
class Image;
}

/// The animations that popups share.
namespace Vorn::TweenAnimationUtility {

constexpr float OPEN_POP_DURATION_TIME = 0.15F;
constexpr float CLOSE_POP_DURATION_TIME = 0.15F;
constexpr float POP_MAX_ALPHA_VALUE = 0.6F;
constexpr float SECOND_HAN_ROTATE_TIME = 0.2F;
constexpr float SECOND_HAN_ROTATE_ANGLE = 45;
constexpr float SECOND_HAN_ROTATE_PINGPONG_DURATION_TIME = 0.05F;
constexpr float SECOND_HAN_ROTATE_PINGPONG_ANGLE = 5;
constexpr int PINGPONG_LOOP_COUNT = 5;

/// Shows the group growing from nothing while the backdrop fades in to `alpha`, 0 meaning POP_MAX_ALPHA_VALUE. It runs
/// in real time and belongs to the group. Without a group nothing happens, not even the callback.
Tween OpenPopUpTween(SceneObject* uiGroup, Image* bg = nullptr, float alpha = 0, Action doneCallback = {},
                     float durationTime = OPEN_POP_DURATION_TIME, Ease easeType = Ease::Linear);
/// Hides the group at once, fades the backdrop out, and hides that too.
Tween ClosePopUpTween(SceneObject* uiGroup, Image* bg = nullptr, float alpha = 0, Action doneCallback = {},
                      float durationTime = CLOSE_POP_DURATION_TIME, Ease easeType = Ease::Linear);

/// One tick of a clock's hand, and its quiver. The result is the tick.
Tween ClockRotateTween(SceneObject& rotateObject);

}  // namespace Vorn::TweenAnimationUtility
