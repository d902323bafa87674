/*
 * Walks slash-separated paths from one object of a scene or template file to another object or
 * component, reporting failures at the value that holds the path. Start picks the first object and
 * consumes that part of the path, Follow takes the remaining steps, and Choose then settles on the
 * target or one of its components by the caller's test. The resolver only refers to its file scope
 * and top-level list, so both must outlive it.
 */
#include "engine/scene/data/PathResolver.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/TypeName.h"
#include "engine/scene/data/Members.h"

namespace Vorn {
namespace {

// Cuts the path past the slash as well: "Body/Hand" gives "Body" and leaves "Hand", which then
// gives itself and leaves nothing. The min is for that last step, which has no slash to remove.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

/// The target itself, or for an object the first of its components, that passes the test.
template <class Test>
Tracked* Choose(Tracked& target, Test passes) {
    if (passes(target)) return &target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            if (passes(*component)) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

Component* FindComponent(const SceneObject& object, std::string_view type) {
    for (const auto& component : object.Components()) {
        if (component->Info().Name() == type) return component.get();
    }
    return nullptr;
}

SceneObject& PathResolver::Start(std::string_view& path, const Value& where) const {
    if (!path.starts_with('/') && !path.starts_with('~')) return _from;
    const bool fromTop = path.starts_with('/');
    path.remove_prefix(1);
    // After a tilde, "~/Hand" gives an empty name and so starts at the root, while "~Door/Hand"
    // starts at the object this file names "Door".
    const std::string_view name = TakeStep(path);

    if (fromTop) {
        const auto found = std::ranges::find(_top, name, &SceneObject::Name);
        if (found == _top.end()) where.Fail(fmt::format("there is no top-level object '{}'", name));
        return **found;
    }
    if (name.empty()) {
        if (!_file.root) where.Fail("a scene has no one root: start the path with '/'");
        return *_file.root;
    }
    const auto isNamed = [name](const auto& entry) { return entry.first == name; };
    const auto count = std::ranges::count_if(_file.named, isNamed);
    // A name used twice in the file fails just as an absent one does, whereas among the top-level
    // objects the first match wins.
    if (count != 1) where.Fail(fmt::format("this file names {} objects '{}'", count, name));
    return *std::ranges::find_if(_file.named, isNamed)->second;
}

Tracked& PathResolver::Follow(std::string_view path, const Value& where) const {
    SceneObject* object = &Start(path, where);
    while (!path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step == ".") continue;
        // A child is preferred to a component of the same name, and a component can only be the
        // last step.
        if (SceneObject* next = step == ".." ? object->Parent() : object->Find(step)) {
            object = next;
            continue;
        }
        if (Component* component = path.empty() ? FindComponent(*object, step) : nullptr) return *component;
        where.Fail(fmt::format("{} has no child or component '{}'", object->Path(), step));
    }
    return *object;
}

Tracked& PathResolver::Resolve(const Value& path, Test accepts, const std::type_info& wanted) const {
    Tracked* found = Choose(Follow(path.AsText(), path), accepts);
    if (!found) path.Fail(fmt::format("there is no {} at '{}'", TypeName(wanted), path.AsText()));
    return *found;
}

RefResolver::Member PathResolver::ResolveMember(const Value& path) const {
    return FollowToMember(path.AsText(), path, [](Tracked& target, std::string_view name) {
        return Members::FindMethod(target, name) || Members::FindField(target, name);
    });
}

RefResolver::Member PathResolver::FollowToMember(std::string_view path, const Value& where,
                                                 bool (*has)(Tracked&, std::string_view)) const {
    // The last dot splits, so those in the steps stay in the path: "../Door.open" gives "../Door"
    // and "open".
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) where.Fail(fmt::format("expected 'path.name', not '{}'", path));
    const std::string_view name = path.substr(dot + 1);
    Tracked* found = Choose(Follow(path.substr(0, dot), where), [&](Tracked& target) { return has(target, name); });
    if (!found) where.Fail(fmt::format("'{}' has no field or method '{}'", path.substr(0, dot), name));
    return {*found, std::string(name)};
}

}  // namespace Vorn
