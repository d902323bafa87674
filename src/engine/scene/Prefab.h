#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Vorn {

/// A tree of objects written in YAML (docs/scenes.md): an object template, or a whole scene. A field of type
/// Asset<Prefab> names one by its resource path, "Prefabs/Avatar/Female".
class Prefab {
public:
    static constexpr std::string_view Extensions[] = {".yaml"};
    static Asset<Prefab> Decode(const AssetFile& file);

    explicit Prefab(Value data) : _data(std::move(data)) {}

    /// Makes a template's objects under `parent`. Throws DataError, and then leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    const Value& Data() const { return _data; }

private:
    Value _data;
};

}  // namespace Vorn
