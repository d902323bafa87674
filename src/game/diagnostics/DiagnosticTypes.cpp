/*
 * Adds the six diagnostic components to the shared ComponentTypes registry in a single call, which
 * has to list a component before scene data can name it.
 */
#include "game/diagnostics/DiagnosticTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "game/diagnostics/ADCallTest.h"
#include "game/diagnostics/Chage.h"
#include "game/diagnostics/FPSDisplay.h"
#include "game/diagnostics/Login.h"
#include "game/diagnostics/PartsInfo.h"
#include "game/diagnostics/SigninSocial.h"

namespace Vorn {

void RegisterDiagnosticTypes() {
    ComponentTypes::Instance().Add<ADCallTest, Chage, FPSDisplay, Login, PartsInfo, SigninSocial>();
}

}  // namespace Vorn
