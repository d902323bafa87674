#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace Vorn {
class SceneObject;
}

/// An object's colour: its renderer's if it has one, else its graphic's. An object with neither reads as white and
/// ignores a change. `property` names one of a renderer's colours; empty is the main one.
namespace Vorn::ObjectColor {

Color Get(const SceneObject& object, std::string_view property = {});
void Set(SceneObject& object, Color color, std::string_view property = {});
void SetAlpha(SceneObject& object, float alpha);

}  // namespace Vorn::ObjectColor
