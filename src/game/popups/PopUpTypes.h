#pragma once

namespace Vorn {

void RegisterPopUpTypes();

}  // namespace Vorn
