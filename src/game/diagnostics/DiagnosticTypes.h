#pragma once

namespace Vorn {

/// The components of the scene "Diagnostics", which no scene of the game leads to.
void RegisterDiagnosticTypes();

}  // namespace Vorn
