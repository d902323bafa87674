#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// When other players' pictures were downloaded.
struct LocalProfileImageData {
    struct UserInfo {
        static void Describe(Type<UserInfo>& type);

        DateTime DownloadTime() const;
        void SetDownloadTime(DateTime time);

        int profileType = 0;
        std::int64_t userID = 0;
        std::int64_t downloadTime = 0;  ///< Ticks of 100 ns since 1601-01-01 UTC.
    };

    static void Describe(Type<LocalProfileImageData>& type);

    /// Replaces the time of an entry with the same type and user.
    void AddItem(int profileType, std::int64_t userID, DateTime downloadTime);
    /// Removes the user's first entry; false when there is none.
    bool RemoveItem(std::int64_t userID);
    void Clear() { imageList.clear(); }

    std::vector<UserInfo> imageList;
};

}  // namespace Vorn
