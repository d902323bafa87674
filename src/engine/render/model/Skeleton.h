#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// Bones are plain scene objects, known by their names.
namespace Vorn::Skeleton {

/// The first object of that name below `root` that draws no skinned mesh, since a part may be named like a bone. Null
/// when there is none.
SceneObject* FindBone(const SceneObject& root, std::string_view name);

}  // namespace Vorn::Skeleton
