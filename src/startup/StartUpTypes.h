#pragma once

namespace Vorn {

/// Makes the components of the logo, loading and title scenes known to scene data.
void RegisterStartUpTypes();

}  // namespace Vorn
