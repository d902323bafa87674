#include "bake/studio/Photographer.h"

#include "engine/assets/AssetFile.h"

namespace Vorn {

const Asset<Model>& Photographer::Load(const std::string& model) {
    Asset<Model>& loaded = _models[model];
    if (!loaded) loaded = Model::Decode(AssetFile(FileOf(model)));
    return loaded;
}

Bitmap Photographer::Take(const Portrait& portrait) {
    ModelStudio::Shot shot{.skeleton = Load(portrait.model),
                           .clip = Load(portrait.motion.empty() ? portrait.model : portrait.motion)->clip,
                           .time = portrait.time,
                           .turn = portrait.turn,
                           .tilt = portrait.tilt,
                           .size = portrait.size,
                           .frame = portrait.frame};
    for (const Wardrobe::Part& part : portrait.worn) shot.parts.push_back(Load(part.model));
    if (!_studio) _studio.emplace();
    return _studio->Render(shot);
}

size_t Photographer::CountTriangles(const std::string& model) {
    size_t triangles = 0;
    for (const Model::Node& node : Load(model)->nodes) {
        if (node.mesh) triangles += node.mesh->indices.size() / 3;
    }
    return triangles;
}

}  // namespace Vorn
