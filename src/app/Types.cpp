#include "app/Types.h"

#include "data/DataTypes.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/ui/ToolkitTypes.h"
#include "game/capture/GalleryPickerController.h"
#include "game/diagnostics/DiagnosticTypes.h"
#include "startup/StartUpTypes.h"

namespace Vorn {

void RegisterTypes() {
    RegisterFrameworkTypes();
    RegisterToolkitTypes();
    RegisterDataTypes();
    RegisterStartUpTypes();
    RegisterDiagnosticTypes();
    ComponentTypes::Instance().Add<GalleryPickerController>();
}

}  // namespace Vorn
