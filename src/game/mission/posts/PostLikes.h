#pragma once

#include <cstdint>

/// How many likes a post gets: those it earns when it is made, and the player's own.
namespace Vorn::PostLikes {

/// What stands in the room.
struct Cast {
    int characters = 0;
    int items = 0;  ///< Pets, vehicles, stickers and speech bubbles.
};

/// From 1 to the largest 64-bit value. For the first five missions chance takes part. `postCount` is that of the posts
/// made before.
std::int64_t Earned(int missionIndex, int postCount, Cast cast);

/// Gives or takes back her own like, and redraws the page. When that cannot be saved she is told, and nothing changes.
void ToggleOwn(int missionIndex);

}  // namespace Vorn::PostLikes
