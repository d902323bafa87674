#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/data/PathResolver.h"

namespace Vorn {

/// Turns scene data into objects: first the whole tree, then the fields, so that a reference may point forwards.
/// Each builder serves one call. On a DataError everything it made is gone again.
class SceneBuilder {
public:
    /// `top` are the existing objects that absolute paths may name.
    explicit SceneBuilder(std::vector<SceneObject*> top) : _top(std::move(top)) {}

    /// The new top-level objects, still asleep.
    std::vector<SceneObject*> BuildScene(const Prefab& scene);
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent);

private:
    /// A map of fields for `component`, or without one the map of a `set`.
    struct Assignment {
        SceneObject& object;
        Component* component;
        const Value& values;
        const FileScope& file;
    };

    std::vector<SceneObject*> Build(std::span<const Value> nodes, SceneObject* parent, FileScope& file,
                                    bool isTemplate);
    SceneObject& BuildObject(const Value& node, SceneObject* parent, FileScope& file, int depth);
    SceneObject& BuildBase(const Value& node, SceneObject* parent, int depth);
    void AddComponents(SceneObject& object, const Value& components, const FileScope& file);
    void Assign(const Assignment& assignment) const;

    std::vector<SceneObject*> _top;
    std::vector<Ref<SceneObject>> _made;
    std::deque<FileScope> _files;
    std::vector<Assignment> _assignments;  // A template's own come before those laid over it.
};

}  // namespace Vorn
