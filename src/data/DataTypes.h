#pragma once

namespace Vorn {

void RegisterDataTypes();

}  // namespace Vorn
