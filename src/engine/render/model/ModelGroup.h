#pragma once

#include "engine/render/model/ModelRoster.h"
#include "engine/scene/Component.h"

namespace Vorn {

/// Makes the meshes at and below its object one layer of the picture. They hide each other by depth, and nothing else
/// cuts into them. The layer keeps its thickness whatever z scale it is given from here upwards, and of nested groups
/// the outermost counts. A mesh outside any group is a layer by itself.
class ModelGroup : public Component {
public:
    /// What is at and below the object, as it is now.
    const ModelRoster& Roster() const {
        _roster.Update(Object());
        return _roster;
    }

private:
    mutable ModelRoster _roster;  // A cache, which a clone collects for itself.
};

}  // namespace Vorn
