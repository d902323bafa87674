#pragma once

namespace Vorn {

/// Lets scene data name the settings and the popups that the game opens by itself.
void RegisterPopUpTypes();

}  // namespace Vorn
