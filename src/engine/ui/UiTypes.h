#pragma once

namespace Vorn {

/// Lets scene data name the canvas, its graphics and its controls.
void RegisterUiTypes();

}  // namespace Vorn
