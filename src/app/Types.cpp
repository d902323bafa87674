/*
 * Registers the types of each folder in one call, which must come before the first scene loads,
 * since scene data names them.
 */
#include "app/Types.h"

#include "data/DataTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/ui/ToolkitTypes.h"
#include "game/GameTypes.h"
#include "game/diagnostics/DiagnosticTypes.h"
#include "startup/StartUpTypes.h"

namespace Vorn {

void RegisterTypes() {
    RegisterFrameworkTypes();
    RegisterToolkitTypes();
    RegisterDataTypes();
    RegisterStartUpTypes();
    RegisterDiagnosticTypes();
    RegisterGameTypes();
}

}  // namespace Vorn
