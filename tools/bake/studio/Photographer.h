#pragma once

#include <map>

#include "bake/studio/Portrait.h"
#include "bake/studio/PosedModel.h"
#include "engine/image/Bitmap.h"
#include "engine/render/model/ModelStudio.h"

namespace Vorn {

/// Takes portraits of baked models. It opens its studio for the first one, and loads each model once.
class Photographer {
public:
    explicit Photographer(std::filesystem::path resources) : _resources(std::move(resources)) {}

    std::filesystem::path FileOf(const std::string& model) const { return _resources / (model + ".glb"); }
    Bitmap Take(const Portrait& portrait);
    /// What the portrait shows, as it stands before it is turned: one entry for each mesh, named after its model.
    std::vector<PosedModel> Pose(const Portrait& portrait);
    /// The length of the portrait's motion, or of its model's own; 0 for none.
    float Seconds(const Portrait& portrait) { return ClipOf(portrait) ? ClipOf(portrait)->seconds : 0; }
    size_t CountTriangles(const std::string& model);

private:
    const Asset<AnimationClip>& ClipOf(const Portrait& portrait) {
        return Load(portrait.motion.empty() ? portrait.model : portrait.motion)->clip;
    }
    const Asset<Model>& Load(const std::string& model);

    std::filesystem::path _resources;
    std::optional<ModelStudio> _studio;
    std::map<std::string, Asset<Model>> _models;
};

}  // namespace Vorn
