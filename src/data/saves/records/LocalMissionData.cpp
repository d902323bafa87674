/*
 * Keeps the posts of completed missions, newest first, computes like and follower figures from
 * them, and holds the state of the daily event. Each post finds its thumbnail by its MissionIndex.
 * Sums of likes go through AddLikes, so they neither fall below zero nor overflow.
 * MissionEventInitializeCheck has to run before the day's count is relied on, since nothing else
 * here resets it when a new day begins.
 */
#include "data/saves/records/LocalMissionData.h"

#include <ranges>

#include "data/saves/pictures/PictureFiles.h"
#include "data/saves/records/RecordRules.h"
#include "data/tables/lookups/LanguageUtility.h"
#include "framework/util/TimeUtility.h"

namespace Vorn {
namespace {

constexpr auto ByIndex = &CompleteMissionInfo::MissionIndex;
constexpr int RecentStageCount = 5;

/// A negative count, which only a damaged file holds, is no likes.
std::int64_t AddLikes(std::int64_t sum, std::int64_t likes) {
    // The upper bound is what still fits: with the sum 3 below the maximum, 10 likes add only 3.
    // The sum must not be negative, or the subtraction would overflow.
    return sum + std::clamp<std::int64_t>(likes, 0, std::numeric_limits<std::int64_t>::max() - sum);
}

void LoadThumbnail(CompleteMissionInfo& post) {
    post.Thumbnail = LazySprite::OfFile(PictureFiles::GetMissionThumbnailPath(post.MissionIndex));
}

}  // namespace

void CompleteMissionInfo::Describe(Type<CompleteMissionInfo>& type) {
    using Self = CompleteMissionInfo;
    type.Field("MissionIndex", &Self::MissionIndex)
        .Field("StageIndex", &Self::StageIndex)
        .Field("Thumbnail", &Self::Thumbnail)
        .Field("LikeValue", &Self::LikeValue)
        .Field("IsSelectLike", &Self::IsSelectLike);
}

// The player's own like counts as one, so 41 likes become 42 when it is set.
std::int64_t CompleteMissionInfo::TotoalLikeValue() const { return AddLikes(IsSelectLike ? 1 : 0, LikeValue); }

void LocalMissionData::Describe(Type<LocalMissionData>& type) {
    using Self = LocalMissionData;
    type.Field("CompleteMissionInfoList", &Self::CompleteMissionInfoList)
        .Field("TodayClearMissionCount", &Self::TodayClearMissionCount)
        .Field("LastMissionEventClearBinaryTime", &Self::LastMissionEventClearBinaryTime)
        .Field("UnfinishedRandomStageIndex", &Self::UnfinishedRandomStageIndex)
        .Field("IScelebrityAlarm", &Self::IScelebrityAlarm);
}

int LocalMissionData::GetNextMissionIndex() const {
    return RecordRules::IndexAfterLargest(CompleteMissionInfoList, ByIndex);
}

std::string LocalMissionData::TotalPostCount() const {
    return LanguageUtility::WithThousandsSeparators(GetPostCount());
}

const CompleteMissionInfo* LocalMissionData::GetCompleteMissionInfo(int missionIndex) const {
    return RecordRules::Find(CompleteMissionInfoList, ByIndex, missionIndex);
}

std::vector<int> LocalMissionData::GetMissionIndexList() const {
    std::vector<int> indexes;
    for (const CompleteMissionInfo& post : CompleteMissionInfoList) indexes.push_back(post.MissionIndex);
    return indexes;
}

std::vector<int> LocalMissionData::GetExceptStageIndexList() const {
    std::vector<int> stages;
    // New posts go to the front, so these are the latest ones. A shorter list gives all it has,
    // and a stage that occurs twice is listed twice.
    for (const auto& post : CompleteMissionInfoList | std::views::take(RecentStageCount))
        stages.push_back(post.StageIndex);
    return stages;
}

void LocalMissionData::AddClearMissionData(int missionIndex, int stageIndex, std::int64_t likeValue) {
    // A second call for the same mission changes nothing; the first stage and like value stay.
    if (GetCompleteMissionInfo(missionIndex)) return;
    CompleteMissionInfo post{.MissionIndex = missionIndex, .StageIndex = stageIndex, .LikeValue = likeValue};
    LoadThumbnail(post);
    CompleteMissionInfoList.insert(CompleteMissionInfoList.begin(), std::move(post));
}

void LocalMissionData::SetSelectLike(int missionIndex, bool isSelect) {
    if (auto* post = RecordRules::Find(CompleteMissionInfoList, ByIndex, missionIndex)) post->IsSelectLike = isSelect;
}

bool LocalMissionData::IsLike(int missionIndex) const {
    const CompleteMissionInfo* post = GetCompleteMissionInfo(missionIndex);
    return post && post->IsSelectLike;
}

void LocalMissionData::MissionEventInitializeCheck() {
    const DateTime now = TimeUtility::GetCurrentTime();
    // Storing the time at the end makes further calls on the same day return here. When the clock
    // is set back, the count stays as it is.
    if (!RecordRules::IsLaterDay(now, LastMissionEventClearTime())) return;
    TodayClearMissionCount = 0;
    UnfinishedRandomStageIndex = 0;
    SetLastMissionEventClearTime(now);
}

// Halves the sum and cuts the fraction, so 5 likes give 2. Large sums are rounded to what a float
// can hold: 33,554,435 becomes 33,554,436 and gives 16,777,218, where halving in whole numbers
// would give 16,777,217.
std::int64_t LocalMissionData::GetTotalFollowerCount() const {
    std::int64_t likes = 0;
    for (const CompleteMissionInfo& post : CompleteMissionInfoList) likes = AddLikes(likes, post.TotoalLikeValue());
    // Single precision, here and in the texts, is part of the rules: the figures a player knows depend on it.
    return static_cast<std::int64_t>(static_cast<float>(likes) * 0.5F);
}

std::string LocalMissionData::ConvertFollowerFollowingValue(std::int64_t value) {
    const auto inUnits = [value](float unit, char suffix) {
        // The cast to int cuts and does not round: 1,999 gives 1k and 2,500,000 gives 2m.
        return std::to_string(static_cast<int>(static_cast<float>(value) / unit)) + suffix;
    };
    if (value < 1'000) return std::to_string(value);
    if (value < 1'000'000) return inUnits(1e3F, 'k');
    if (value < 1'000'000'000) return inUnits(1e6F, 'm');
    if (value < 1'000'000'000'000) return inUnits(1e9F, 'b');
    // From 1,000,000,000,000 on, the text stays the same however large the value is.
    return "999b";
}

void LocalMissionData::LoadMissionThumbnail(int missionIndex) {
    if (auto* post = RecordRules::Find(CompleteMissionInfoList, ByIndex, missionIndex)) LoadThumbnail(*post);
}

void LocalMissionData::LoadMissionThumbnailAll() { std::ranges::for_each(CompleteMissionInfoList, LoadThumbnail); }

// The picture files are not touched here.
void LocalMissionData::Clear() {
    CompleteMissionInfoList.clear();
    LastMissionEventClearBinaryTime = 0;
    TodayClearMissionCount = 0;
}

void LocalMissionData::OnLoaded() {
    // Negative like counts are not mended at this point; AddLikes takes them as none whenever it
    // sums.
    RecordRules::MendCounter(TodayClearMissionCount);
    LoadMissionThumbnailAll();
}

}  // namespace Vorn
