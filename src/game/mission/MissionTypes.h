#pragma once

namespace Vorn {

/// Lets scene data name the components of the page and the stages.
void RegisterMissionTypes();

}  // namespace Vorn
