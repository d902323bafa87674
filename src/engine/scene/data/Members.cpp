/*
 * Finds a described field or method by name and pairs it with the address its info works on. For a
 * component its own class is searched first, then Component; a target that is neither component
 * nor scene object gives an empty result.
 */
#include "engine/scene/data/Members.h"

#include "engine/scene/Component.h"

namespace Vorn::Members {
namespace {

template <class Found, class Info>
Found Find(Tracked& target, std::string_view name, const Info* (TypeInfo::*find)(std::string_view) const) {
    if (auto* component = dynamic_cast<Component*>(&target)) {
        // Members of the own class are reached from the start of the most derived object, those of
        // Component from its Component part; the two addresses may differ.
        if (const Info* own = (component->Info().*find)(name)) return {own, dynamic_cast<void*>(component)};
        return {(TypeOf<Component>().*find)(name), component};
    }
    auto* object = dynamic_cast<SceneObject*>(&target);
    return {object ? (TypeOf<SceneObject>().*find)(name) : nullptr, object};
}

}  // namespace

FieldOf FindField(Tracked& target, std::string_view name) { return Find<FieldOf>(target, name, &TypeInfo::FindField); }
MethodOf FindMethod(Tracked& target, std::string_view name) {
    return Find<MethodOf>(target, name, &TypeInfo::FindMethod);
}

}  // namespace Vorn::Members
