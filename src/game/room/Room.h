#pragma once

#include <string_view>

namespace Vorn {
struct DecorationInfoData;
struct RoomContents;
}  // namespace Vorn

/// What is done to the room as a whole: its background, its 3D things and its flat items. Only in the main scene.
namespace Vorn::Room {

/// Takes away the background and everything placed, and starts the spawn positions again.
void Clear();
/// Replaces the room by a saved one or a preset. Items that no table has are left out.
void Restore(const DecorationInfoData& room);
RoomContents Contents();

/// The player touched a placed thing, so the lists and the menu make way for its panel. The first time in a run that
/// this closes a list, the description of `hintKey`, if there is one, tells her what she can do now.
void OnThingTouched(std::string_view hintKey = {});
/// Whether a list of `count` things can take another. If not, the player is told.
bool CheckSpace(int count, int maxCount);

}  // namespace Vorn::Room
