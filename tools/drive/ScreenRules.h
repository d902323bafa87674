#pragma once

#include <string>

/// What holds of the running game whenever no transition is under way.
namespace Vorn::ScreenRules {

/// In words, the first rule that is broken now; empty when all hold.
std::string FindBreach();

}  // namespace Vorn::ScreenRules
