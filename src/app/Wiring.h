#pragma once

namespace Vorn {

/// Gives the lower folders what they ask of the higher ones, then makes the root, which runs the start-up steps.
void WireAndStartUp();

}  // namespace Vorn
