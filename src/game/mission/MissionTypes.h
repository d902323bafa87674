#pragma once

namespace Vorn {

/// Makes the components of the page and the stages known to scene data.
void RegisterMissionTypes();

}  // namespace Vorn
