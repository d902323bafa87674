#pragma once

namespace Vorn {

/// The servers that a packet can belong to.
enum class ServerType { GameServer, Max };

}  // namespace Vorn
