#pragma once

#include <map>

#include "bake/studio/Portrait.h"
#include "engine/image/Bitmap.h"
#include "engine/render/model/ModelStudio.h"

namespace Vorn {

/// Takes portraits of baked models. It opens its studio for the first one, and loads each model once.
class Photographer {
public:
    explicit Photographer(std::filesystem::path resources) : _resources(std::move(resources)) {}

    std::filesystem::path FileOf(const std::string& model) const { return _resources / (model + ".glb"); }
    Bitmap Take(const Portrait& portrait);
    size_t CountTriangles(const std::string& model);

private:
    const Asset<Model>& Load(const std::string& model);

    std::filesystem::path _resources;
    std::optional<ModelStudio> _studio;
    std::map<std::string, Asset<Model>> _models;
};

}  // namespace Vorn
