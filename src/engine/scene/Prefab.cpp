/*
 * Parses a YAML file into a template and builds its objects in the World through SceneBuilder.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/FrameJournal.h"
#include "engine/scene/World.h"
#include "engine/scene/data/SceneBuilder.h"

namespace Vorn {

Asset<Prefab> Prefab::Decode(const AssetFile& file) {
    return std::make_shared<Prefab>(Yaml::Parse(file.Bytes(), file.Name()));
}

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
    // A named variable, so that the note lasts until the build is over.
    const FrameJournal::Note note("instantiate a template");
    return SceneBuilder(World::Instance().Roots()).Instantiate(*this, parent);
}

}  // namespace Vorn
