#pragma once

namespace Vorn {

/// Provides the desktop's stand-in for each interface in platform/services. They consult the ScriptedAnswers.
void ProvideDesktopServices();

}  // namespace Vorn
