#pragma once

namespace Vorn {

/// Lets scene data name the components of the main scene.
void RegisterGameTypes();

}  // namespace Vorn
