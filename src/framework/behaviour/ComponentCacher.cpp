#include "framework/behaviour/ComponentCacher.h"

#include <unordered_map>

#include "engine/core/Runtime.h"

namespace Vorn::ComponentCacher {

namespace {

// A new object at a dead one's address inherits only empty references, which a lookup passes over.
struct Caches : std::unordered_map<const SceneObject*, ComponentCache> {};

}  // namespace

ComponentCache& CacheOf(const SceneObject& object) { return Runtime::Get<Caches>()[&object]; }

void ClearGlobalCache() { Runtime::Get<Caches>().clear(); }

}  // namespace Vorn::ComponentCacher
