#include "app/Types.h"

#include "data/DataTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/ui/ToolkitTypes.h"

namespace Vorn {

void RegisterTypes() {
    RegisterFrameworkTypes();
    RegisterToolkitTypes();
    RegisterDataTypes();
}

}  // namespace Vorn
