#include "app/Types.h"

namespace Vorn {

void RegisterTypes() {}

}  // namespace Vorn
