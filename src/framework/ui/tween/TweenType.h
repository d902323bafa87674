#pragma once

#include "engine/core/describe/Enum.h"

namespace Vorn {

/// What a tween session animates. A kind of one axis takes the x of `from` and `to`; the Target kinds do nothing.
/// Rotate and LocalRotate set the angles, while their one-axis kinds add each value to that axis's angle.
enum class TweenType {
    None,
    Move,
    MoveX,
    MoveY,
    MoveZ,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalMoveZ,
    TargetMove = 50,
    TargetRotate = 50,
    TargetScale = 50,
    TargetMoveLocal = 51,
    TargetRotateLocal = 51,
    Rotate = 100,
    RotateX,
    RotateY,
    RotateZ,
    LocalRotate,
    LocalRotateX,
    LocalRotateY,
    LocalRotateZ,
    Scale = 200,
    ScaleX,
    ScaleY,
    ScaleZ,
    Color = 1000,
    ColorTarget,
    ColorAlpha,
    CanvasGroupAlpha,
    ToggleActive = 1100,
    ToggleRenderer,
};
VORN_ENUM(TweenType, None, Move, MoveX, MoveY, MoveZ, LocalMove, LocalMoveX, LocalMoveY, LocalMoveZ, TargetMove,
          TargetRotate, TargetScale, TargetMoveLocal, TargetRotateLocal, Rotate, RotateX, RotateY, RotateZ, LocalRotate,
          LocalRotateX, LocalRotateY, LocalRotateZ, Scale, ScaleX, ScaleY, ScaleZ, Color, ColorTarget, ColorAlpha,
          CanvasGroupAlpha, ToggleActive, ToggleRenderer)

}  // namespace Vorn
