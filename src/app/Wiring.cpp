#include "app/Wiring.h"

namespace Vorn {

void WireAndStartUp() {}

}  // namespace Vorn
