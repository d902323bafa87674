#pragma once

namespace Vorn {

/// Lets scene data name the toolkit's widgets, overlays, screen helpers and animations.
void RegisterToolkitTypes();

}  // namespace Vorn
