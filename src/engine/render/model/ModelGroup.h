#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Makes the meshes at and below its object one layer of the picture. They hide each other by depth, and nothing else
/// cuts into them. The layer keeps its thickness whatever z scale it is given from here upwards, and of nested groups
/// the outermost counts. A mesh outside any group is a layer by itself.
class ModelGroup : public Component {};

}  // namespace Vorn
