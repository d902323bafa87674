#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// The keys of scene data that set an object's own state: `active`, `rect`, `position` and so on.
namespace Vorn::ObjectKeys {

bool Has(std::string_view key);
/// Does nothing for any other key. Throws DataError.
void Apply(SceneObject& object, std::string_view key, const Value& value);

}  // namespace Vorn::ObjectKeys
