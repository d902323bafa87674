#pragma once

namespace Vorn {

/// Lets scene data name the main screen's menu and its item and character lists.
void RegisterListTypes();

}  // namespace Vorn
