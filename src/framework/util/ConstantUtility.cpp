/*
 * Reads the store address from the configuration at each call.
 */
#include "framework/util/ConstantUtility.h"

#include "platform/Config.h"

namespace Vorn::ConstantUtility {

std::string Market_URL() { return Config::Instance().Text("store.url"); }

}  // namespace Vorn::ConstantUtility
