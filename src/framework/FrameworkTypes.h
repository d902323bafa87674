#pragma once

namespace Vorn {

/// Lets scene data name the framework's components, apart from those of the toolkit in ui/.
void RegisterFrameworkTypes();

}  // namespace Vorn
