#pragma once

namespace Vorn {

/// Lets scene data name the framework's components and the tween sessions; the rest of the toolkit has its own list.
void RegisterFrameworkTypes();

}  // namespace Vorn
