#pragma once

#include "engine/render/model/Mesh.h"

namespace Vorn {

class GltfFile;

/// The mesh of that index, bound by the skin of that index, or rigid for -1. Throws DataError.
Mesh ReadGltfMesh(const GltfFile& file, int mesh, int skin);

}  // namespace Vorn
