#pragma once

namespace Vorn {

/// Lets scene data name the components of every folder above the engine.
void RegisterTypes();

}  // namespace Vorn
