/*
 * Declares the one call that adds rendering's component types to a ComponentTypes.
 */
#pragma once

namespace Vorn {

class ComponentTypes;

void RegisterRenderTypes(ComponentTypes& types);

}  // namespace Vorn
