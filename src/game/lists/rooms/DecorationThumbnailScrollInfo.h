#pragma once

namespace Vorn {

enum class DecorationThumbnailScrollType { Plus = -2, None = 0, Thumbnail = 1, Empty = 2 };

/// One slot of the list of saved rooms.
struct DecorationThumbnailScrollInfo {
    bool operator==(const DecorationThumbnailScrollInfo&) const = default;

    DecorationThumbnailScrollType ScrollType = DecorationThumbnailScrollType::None;
    int DecorationDataIndex = 0;  ///< The room's index; 0 for the slot that saves a new one.
};

}  // namespace Vorn
