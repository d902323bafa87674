#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/describe/Type.h"

namespace Vorn {

/// A reminder comes some days after the last login, or at a fixed date.
enum class LocalPushType { None, LastLoginDayCheck, DateTime };
VORN_ENUM(LocalPushType, None, LastLoginDayCheck, DateTime)

enum class LocalPushRewardType { None, Parts, Decoration, Motion };
VORN_ENUM(LocalPushRewardType, None, Parts, Decoration, Motion)

/// A reminder, and the reward for coming back. Of the three `LastLogin` dates only the time of day counts.
struct LocalPushRewardCSVData {
    static void Describe(Type<LocalPushRewardCSVData>& type);

    /// The date stamp of when the reminder is due, for a player who leaves now.
    std::int64_t LocalPushTime() const;

    int Index = 0;
    LocalPushType PushType{};
    DateTime PushDateTime;
    DateTime RewardStartTime;
    DateTime RewardEndTime;
    int LastLoginCheckDayCount = 0;
    DateTime LastLoginPushTime;
    DateTime LastLoginRewardStartTime;
    DateTime LastLoginRewardEndTime;
    LocalPushRewardType RewardType{};
    int RewardValue = 0;  ///< The index of the item granted.
    std::string PushLanguageKey;
    std::string FirebaseEventCode;
    int NextPushCheckHour = 0;  ///< For this long after the reward's window, no reminder is due.
};

}  // namespace Vorn
