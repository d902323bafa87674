/*
 * Adds PartsController to the component types when RegisterDataTypes is called.
 */
#include "data/DataTypes.h"

#include "data/authored/PartsController.h"
#include "engine/scene/ComponentTypes.h"

namespace Vorn {

void RegisterDataTypes() { ComponentTypes::Instance().Add<PartsController>(); }

}  // namespace Vorn
