#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/saves/DateStamp.h"
#include "data/saves/pictures/LazySprite.h"

namespace Vorn {

/// A post on the player's page.
struct CompleteMissionInfo {
    static void Describe(Type<CompleteMissionInfo>& type);

    /// With her own like. Like counts stop at the largest 64-bit value.
    std::int64_t TotoalLikeValue() const;

    int MissionIndex = 0;  ///< It also names the picture file.
    int StageIndex = 0;
    LazySprite Thumbnail;
    std::int64_t LikeValue = 0;
    bool IsSelectLike = false;
};

/// The player's posts, newest first, and today's missions.
struct LocalMissionData {
    static constexpr std::string_view DataPath = "/Data/MissionInfo.data";
    static void Describe(Type<LocalMissionData>& type);

    /// One past the largest index; 0 without posts.
    int GetNextMissionIndex() const;
    int GetPostCount() const { return static_cast<int>(CompleteMissionInfoList.size()); }
    /// With thousands separators.
    std::string TotalPostCount() const;
    /// Null when there is none.
    const CompleteMissionInfo* GetCompleteMissionInfo(int missionIndex) const;
    /// Of every post, newest first.
    std::vector<int> GetMissionIndexList() const;
    /// The stages of the five newest posts.
    std::vector<int> GetExceptStageIndexList() const;

    /// For a picture that is on disk already. Does nothing when the mission has a post.
    void AddClearMissionData(int missionIndex, int stageIndex, std::int64_t likeValue);
    void SetSelectLike(int missionIndex, bool isSelect);
    bool IsLike(int missionIndex) const;

    DateTime LastMissionEventClearTime() const { return DateStamp::Decode(LastMissionEventClearBinaryTime); }
    void SetLastMissionEventClearTime(DateTime time) { LastMissionEventClearBinaryTime = DateStamp::Encode(time); }
    /// Starts a new day's missions when a later day has come.
    void MissionEventInitializeCheck();

    /// Half of all her likes.
    std::int64_t GetTotalFollowerCount() const;
    std::int64_t GetTotalFollowing() const { return GetTotalFollowerCount() / 7; }
    std::string TotalFollowerCount() const { return ConvertFollowerFollowingValue(GetTotalFollowerCount()); }
    std::string TotalFollowing() const { return ConvertFollowerFollowingValue(GetTotalFollowing()); }
    bool IScelebrity() const { return GetTotalFollowerCount() > 100'000; }
    /// "999", "1k", "12m", and at most "999b".
    static std::string ConvertFollowerFollowingValue(std::int64_t value);

    void LoadMissionThumbnail(int missionIndex);
    void LoadMissionThumbnailAll();

    /// The stage in progress and the celebrity notice stay.
    void Clear();
    void OnLoaded();

    std::vector<CompleteMissionInfo> CompleteMissionInfoList;
    int TodayClearMissionCount = 0;
    std::int64_t LastMissionEventClearBinaryTime = 0;  ///< The last daily reset or completed mission.
    int UnfinishedRandomStageIndex = 0;                ///< 0 when no stage is drawn.
    bool IScelebrityAlarm = false;                     ///< The notice has been shown.
};

}  // namespace Vorn
