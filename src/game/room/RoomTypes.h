#pragma once

namespace Vorn {

/// Lets scene data name the components of the room, its photo editor, its screenshot screen and its list of saves.
void RegisterRoomTypes();

}  // namespace Vorn
