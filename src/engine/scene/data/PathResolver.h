#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace Vorn {

/// One use of one scene or template file: its root, and the objects that the file itself names.
struct FileScope {
    SceneObject* root = nullptr;
    std::vector<std::pair<std::string, SceneObject*>> named;
};

/// Follows the paths of docs/scenes.md from one object of one file.
class PathResolver final : public RefResolver {
public:
    /// `top` is where a path that starts with a slash looks, in order.
    PathResolver(SceneObject& from, const FileScope& file, const std::vector<SceneObject*>& top)
        : _from(from), _file(file), _top(top) {}

    Tracked& Resolve(const Value& path, Test accepts, const std::type_info& wanted) const override;
    Member ResolveMember(const Value& path) const override;

    /// The object or component at `path`; errors are reported at `where`.
    Tracked& Follow(std::string_view path, const Value& where) const;
    /// The owner of the last step of "path.name", which `has` recognises, and that name.
    Member FollowToMember(std::string_view path, const Value& where, bool (*has)(Tracked&, std::string_view)) const;

private:
    SceneObject& Start(std::string_view& path, const Value& where) const;

    SceneObject& _from;
    const FileScope& _file;
    const std::vector<SceneObject*>& _top;
};

/// The object's component of exactly the type with that name, or null.
Component* FindComponent(const SceneObject& object, std::string_view type);

}  // namespace Vorn
