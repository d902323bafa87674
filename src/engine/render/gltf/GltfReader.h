#pragma once

#include "engine/render/model/Model.h"

/// Turns .glb files into the engine's own types. Throws DataError.
namespace Vorn::GltfReader {

Model ReadModel(const AssetFile& file);
AnimationClip ReadClip(const AssetFile& file);

}  // namespace Vorn::GltfReader
