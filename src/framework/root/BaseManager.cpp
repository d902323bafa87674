/*
 * Adds each new manager to the root's list, making the root if needed.
 */
#include "framework/root/BaseManager.h"

#include "framework/root/GameManager.h"

namespace Vorn {

BaseManager::BaseManager() { GameManager::Instance().AddManagerInterface(this); }

}  // namespace Vorn
